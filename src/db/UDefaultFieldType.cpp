// The DefaultFieldType setting.
#include "db/UDefaultFieldType.h"

#include <optional>

#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/RunContext.h"

namespace {

// The process-wide setting; empty until read.
std::optional<std::string> defaultFieldType;

} // namespace

std::string ConfigIniFileName() {
  return platform::ProgramConfigFolder() + "config.ini";
}

namespace {

// config.ini as it is read: the older one of the data folder while there
// is no new one.
platform::IniFile ReadConfigIni() {
  const std::string file = ConfigIniFileName();
  const std::string old = platform::IncludeTrailingPathDelimiter(platform::DataFolder()) +
                          "Kestrelmoor/config.ini";
  return platform::IniFile(platform::MovedFile(file, old));
}

} // namespace

void LoadDefaultFieldType() {
  defaultFieldType = ReadConfigIni().ReadString("DBImport", "DefaultFieldType", "");
}

const std::string& DefaultFieldType() {
  if (!defaultFieldType)
    LoadDefaultFieldType();
  return *defaultFieldType;
}

void SaveDefaultFieldType(const std::string& fieldType) {
  // The whole older file moves along: its other sections stay.
  platform::IniFile config = ReadConfigIni();
  config.WriteString("DBImport", "DefaultFieldType", fieldType);
  config.SaveAs(ConfigIniFileName());
  defaultFieldType = fieldType;
}
