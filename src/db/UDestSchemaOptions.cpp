// Destination schema options.
#include "db/UDestSchemaOptions.h"

#include "convert/UMyIniFile.h"

void TDestSchemaOptions::SaveToIni(const std::string& fileName, const std::string& section) {
  platform::IniFile(fileName).WriteString(section, "DestSchema", SchemaName);
}

void TDestSchemaOptions::LoadFromIni(const std::string& fileName, const std::string& section) {
  const TMyIniFile ini(fileName);
  SchemaName = ini.ReadString(section, "DestSchema", "");
  if (SchemaName.empty())
    SchemaName = ini.ReadString(section, "Schema", "");
}

bool TDestSchemaOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<TDestSchemaOptions>(other);
  return o && SchemaName == o->SchemaName;
}
