// The reader of session files: the platform's INI file, with values read
// up to 307,200 characters (field and file lists can be long) and cut
// there.
#pragma once

#include "platform/IniFile.h"

class TMyIniFile : public platform::IniFile {
public:
  static constexpr size_t kMaxValueChars = 307'200;

  using platform::IniFile::IniFile;

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const override;
};
