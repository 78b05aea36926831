// The table of a table destination: its name, the load type and update
// key, and the optional SQL output file.
#pragma once

#include <string>

#include "convert/UDataConvertModel.h"

class TDestTableOptions : public TDataConvertModel {
public:
  // "DestTable", "LoadType" (0 Append, 1 Replace, 2 Update, 3 Upsert; an
  // empty load type is saved as Replace), "UpdateKey" (for Update and
  // Upsert only), "SaveToSqlFile", "SqlToSqlEncoding".
  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  // "DestTable" (older files "Table"); a "LoadType" beyond 0 … 3 leaves the
  // load type as it was; "UpdateKey" whenever present.
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  bool Equals(const TDataConvertModel& other) const override;

  std::string SchemaName; // copied from the schema options
  std::string TableName;
  std::string LoadType; // "Append", "Replace", "Update", "Upsert"; empty when new
  std::string UpdateKey;
  std::string SqlFile;
  std::string SqlEncoding;
};
