// The row sink of a database table: knows the destination table's
// structure and owns the SQL statement creator.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "convert/UDataWriter.h"

class TDBTableStruct;
class TSqlCreator;

class TDBWriter : public TDataWriter {
public:
  TDBWriter();
  ~TDBWriter() override;

  // slot 0: the structure's FieldNames (the selected columns, write order).
  const std::vector<std::string>& FieldNames() override;
  // slot 9
  bool NeedInitBySourceTableStruct() override { return false; }
  // slot 11: some date format asks for detection from the sample.
  bool NeedReadSourceSample() override;
  // slot 12: detects the "auto detect" date formats.
  void ReadSourceSample(const TSampleRows& samples) override;

  // The destination structure (not owned), set before each conversion.
  void SetTableStruct(TDBTableStruct* tableStruct);
  TDBTableStruct* TableStruct() const { return FTableStruct; }
  TSqlCreator& SqlCreator() const { return *FSqlCreator; }
  // "Append", "Replace", "Update" or "Upsert".
  std::string GetLoadType() const;

protected:
  TDBTableStruct& CheckedTableStruct() const;

private:
  TDBTableStruct* FTableStruct = nullptr;
  std::unique_ptr<TSqlCreator> FSqlCreator;
  std::vector<std::string> FNoFields;
};
