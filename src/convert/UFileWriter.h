// A row sink that writes to a file: the file name (with date markers), the
// text encoding and the columns written.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "convert/UDataWriter.h"
#include "convert/UFieldType.h"
#include "platform/Text.h"

class TFileWriter : public TDataWriter {
public:
  using TFieldDefs = std::vector<std::pair<std::string, TFieldType>>;

  // slot 0
  const std::vector<std::string>& FieldNames() override { return FFieldNames; }
  // slot 8: "To File: " + FileName.
  std::string Desc() override { return "To File: " + FFileName; }
  // slot 10: table name, field names (unless set), origin names and types.
  void InitBySourceTableStruct(TTableStruct& tableStruct) override;
  // slot 13: the columns and their types from field definitions.
  virtual void SetFieldDefs(const TFieldDefs& defs);

  // "ANSI", "UTF-8", "UTF-8 + BOM", "Unicode" or "Unicode Big Endian".
  void SetEncoding(const std::string& encoding) { FEncoding = encoding; }
  const std::string& Encoding() const { return FEncoding; }

  // Keeps the name as given and replaces, without regard to case, "#yyyy#",
  // "#mm#", "#dd#", "#hh#", "#mi#" and "#ss#" by the current local time.
  void SetFileName(const std::string& name);
  const std::string& FileName() const { return FFileName; }
  const std::string& FileNameAsGiven() const { return FFileNameAsGiven; }

  void SetFieldNames(const std::vector<std::string>& names) { FFieldNames = names; }
  void SetOriginFieldNames(const std::vector<std::string>& names) { FOriginFieldNames = names; }
  const std::string& TableName() const { return FTableName; }

  // Creates every missing folder of FileName's path.
  void ForceFileFolder();

protected:
  // The type of the column at index, found by its origin name.
  TFieldType ColumnType(int index) const;

  std::string FTableName;
  std::map<std::string, TFieldType, platform::CaseInsensitiveLess> FFieldTypes;
  std::string FEncoding = "ANSI";
  std::string FFileNameAsGiven;
  std::string FFileName;
  std::vector<std::string> FFieldNames;
  std::vector<std::string> FOriginFieldNames;
};
