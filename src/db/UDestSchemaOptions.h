// The schema of a table destination ("DestSchema"; older files "Schema").
#pragma once

#include <string>

#include "convert/UDataConvertModel.h"

class TDestSchemaOptions : public TDataConvertModel {
public:
  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  bool Equals(const TDataConvertModel& other) const override;

  // The dictionary's default schema at first (empty for SQLite).
  std::string SchemaName;
};
