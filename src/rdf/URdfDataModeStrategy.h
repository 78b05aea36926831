// A data mode turns the triples in t_spo into the rows the converter sees,
// by SQL: one row per triple (S-P-O) or one row per subject (Relational).
// The lists, the table and the query belong to the file structure, which
// hands the same ones to both strategies.
#pragma once

#include <string>
#include <vector>

#include "platform/HashedStringList.h"
#include "platform/NameValueList.h"
#include "platform/Object.h"

class TMemQuery;
class TMemTable;

using TPreviewRows = std::vector<std::vector<std::string>>;

class TRdfDataModeStrategy : public TObject {
public:
  // The file's format name ("turtle", "nquads", …), set before PrepareFields.
  std::string Format;

  // Not owned: the file structure's.
  THashedStringList* Types = nullptr;
  THashedStringList* FieldNames = nullptr; // output columns, in order
  TNameValueList* FieldTypes = nullptr;    // output column = type
  TPreviewRows* PreviewRows = nullptr;
  TMemTable* Table = nullptr; // t_spo
  TMemQuery* RowQuery = nullptr;

  // slot 1: fills FieldNames and FieldTypes.
  virtual void PrepareFields() = 0;
  // slot 2: output rows for the triples now in t_spo.
  virtual int GetRowCount() = 0;
  // slot 3: at most limit output rows into PreviewRows.
  virtual void LoadPreview(int limit) = 0;
  // slot 4: runs the output query, standing on its first row.
  virtual void OpenRows() = 0;
  // slot 5
  virtual void CloseRows() = 0;

protected:
  // Runs sql on RowQuery and adds every row to PreviewRows.
  void FillPreview(const std::string& sql, const std::vector<std::string>& parameters);
};
