// Options saved into a session file the way a session saves them: into the
// file's document, which is then written.
#pragma once

#include <string>

#include "convert/UMyIniFile.h"

namespace testsupport {

template <typename TOptions>
void SaveOptions(TOptions& options, const std::string& fileName, const std::string& section) {
  TMyIniFile ini(fileName);
  options.SaveToIni(ini, section);
  ini.Save();
}

} // namespace testsupport
