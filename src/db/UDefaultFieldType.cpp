// The DefaultFieldType setting.
#include "db/UDefaultFieldType.h"

#include <optional>

#include "platform/IniFile.h"
#include "platform/RunContext.h"

namespace {

// The process-wide setting; empty until read.
std::optional<std::string> defaultFieldType;

} // namespace

std::string ConfigIniFileName() {
  return platform::ProgramDataFolder() + "config.ini";
}

void LoadDefaultFieldType() {
  defaultFieldType =
      platform::IniFile(ConfigIniFileName()).ReadString("DBImport", "DefaultFieldType", "");
}

const std::string& DefaultFieldType() {
  if (!defaultFieldType)
    LoadDefaultFieldType();
  return *defaultFieldType;
}

void SaveDefaultFieldType(const std::string& fieldType) {
  platform::IniFile config(ConfigIniFileName());
  config.WriteString("DBImport", "DefaultFieldType", fieldType);
  config.Save();
  defaultFieldType = fieldType;
}
