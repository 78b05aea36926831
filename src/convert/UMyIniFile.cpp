// Session file reader.
#include "convert/UMyIniFile.h"

#include "platform/Text.h"

std::string TMyIniFile::ReadString(const std::string& section, const std::string& key,
                                   const std::string& defaultValue) const {
  // Whichever value comes back, the stored one or the default, is cut by Utf8Left to its first
  // kMaxValueChars characters, so a longer value loses its tail.
  return platform::Utf8Left(platform::IniFile::ReadString(section, key, defaultValue),
                            kMaxValueChars);
}
