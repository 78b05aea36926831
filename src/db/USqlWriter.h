// Writes the rows of a conversion as SQL statements into a script file
// instead of the database: the statement of the load type with each value
// as a literal, one statement per row, and "delete from" first for Replace.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "convert/UFlatFileWriter.h"

class TDBTableStruct;
class TSqlCreator;

class TSqlWriter : public TFlatFileWriter {
public:
  TSqlWriter();
  ~TSqlWriter() override;

  // slot 1: raises "FieldNames is not init." without columns and "Please
  // check Update Key: " + key for an update whose key is not a column;
  // then opens the file (the earlier one kept as ".bak"), writes the
  // DELETE statement for "Replace" and prepares the statement template.
  void BeforeWork() override;
  // slot 3
  void NewRecord() override;
  // slot 4: the literal of the value; raises when the value cannot be one.
  void SetValue(int index, std::string_view value) override;
  // slot 5: the row's statement; a column that received no value is null.
  void Write() override;
  // slot 10: the file writer's columns and types, then the source's number
  // columns for the SQL creator.
  void InitBySourceTableStruct(TTableStruct& tableStruct) override;
  // slot 11
  bool NeedReadSourceSample() override { return true; }
  // slot 12: date formats and number columns detected from the sample.
  void ReadSourceSample(const TSampleRows& samples) override;

  // The destination structure (not owned); the written columns are its
  // FieldNames. File name and encoding are set before.
  void SetTableStruct(TDBTableStruct* tableStruct);
  TDBTableStruct* TableStruct() const { return FTableStruct; }
  TSqlCreator& SqlCreator() const { return *FSqlCreator; }

private:
  TDBTableStruct& CheckedTableStruct() const;
  // Cuts the template at its placeholders.
  void SplitTemplate();

  // A piece of the template: text, then the value of a column (-1: none).
  struct TPiece {
    std::string Text;
    int Column = -1;
  };

  std::unique_ptr<TSqlCreator> FSqlCreator;
  TDBTableStruct* FTableStruct = nullptr;
  std::string FTemplate;
  std::string FStatement; // the row's statement, its buffer kept from row to row
  std::vector<TPiece> FPieces;
  std::vector<std::string> FLiterals; // per column of the current row
};
