// Destination schema options.
#include "db/UDestSchemaOptions.h"

#include "convert/UMyIniFile.h"

void TDestSchemaOptions::SaveToIni(platform::IniFile& ini, const std::string& section) {
  // Only the new key is written; an older "Schema" key in the section is left as it is.
  ini.WriteString(section, "DestSchema", SchemaName);
}

void TDestSchemaOptions::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  SchemaName = ini.ReadString(section, "DestSchema", "");
  // An empty DestSchema falls back to "Schema", so a saved empty value and a missing key read
  // alike.
  if (SchemaName.empty())
    SchemaName = ini.ReadString(section, "Schema", "");
}

bool TDestSchemaOptions::Equals(const TDataConvertModel& other) const {
  // SameClass gives null for another class, and Equals is then false.
  const auto* o = SameClass<TDestSchemaOptions>(other);
  return o && SchemaName == o->SchemaName;
}
