// The destination options of a conversion into a database table: schema,
// table, load type and update key, the optional SQL output file, and the
// destination side of the field map (column names with their date format
// and NULL text). Before a conversion they read the table's structure and
// choose the writer.
#pragma once

#include <memory>
#include <string>

#include "convert/UDestOptions.h"
#include "db/UDestSchemaOptions.h"
#include "db/UDestTableOptions.h"

class TDBObjectFactory;
class TDBTableStruct;
class TDBWriter;
class TSqlWriter;
class TTableDateFormatMatcher;

class TTableDestOptions : public TDestOptions {
public:
  // Over the program's destination database (its object factory and
  // convert object factory in the process-wide stores).
  TTableDestOptions();
  ~TTableDestOptions() override;

  // slot 0: schema, table, then "DestFields".
  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  // slot 1: the same; "TTableDestOptions.LoadFromFile, Parse Fields Error."
  // for a field with fewer than three parts.
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  // slot 2
  bool Equals(const TDataConvertModel& other) const override;
  // slot 3: fills the table structure from the table.
  void AfterLoad() override;
  // slot 4
  std::string GetDescription() override;
  // slot 5
  void CreateWriters() override;
  // slot 6
  void FreeWriters() override;
  // slot 7: the SQL file writer when an SQL output file is set, else the
  // database writer.
  void PrepareWriter() override;
  // slot 8
  bool NeedConvertData() override;
  // slot 9: "DB: " + database + ", Table: " + [schema "."] table; empty
  // while no table is chosen.
  std::string GetDestDesc() override;
  // slot 10
  std::string GetDestName() override;
  // slot 11: every column of the table, date columns with "auto detect".
  void MapAllFields() override;

  // "name;dbtype;dateformat;nulltext" per field, joined with "|".
  std::string DestFieldsText() const;
  // Adds the fields of a "DestFields" text.
  void ParseDestFields(const std::string& text);

  TDestSchemaOptions SchemaOptions;
  TDestTableOptions TableOptions;
  TDBTableStruct& TableStruct() const { return *FTableStruct; }

private:
  TDBObjectFactory* FDBObjectFactory; // not owned
  std::unique_ptr<TDBTableStruct> FTableStruct;
  std::unique_ptr<TTableDateFormatMatcher> FMatcher;
  std::unique_ptr<TDBWriter> FDBWriter;
  std::unique_ptr<TSqlWriter> FSqlWriter;
};
