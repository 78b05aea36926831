// What a kind of session file needs: the recent list it goes on, the
// save dialog's filter and default extension, and its INI section.
#pragma once

#include <string>

struct TSessionFileSetting {
  std::string SessionListName;
  std::string FileFilter;
  std::string DefaultExt;
  std::string SectionName;
};
