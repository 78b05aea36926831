// A data mode turns the triples of t_spo into the rows the converter sees:
// one row per triple (S-P-O) or one row per subject (Relational). The
// lists and the table belong to the file structure, which hands the same
// ones to both strategies.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/HashedStringList.h"
#include "platform/NameValueList.h"
#include "platform/Object.h"

class TTripleTable;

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
  TTripleTable* Table = nullptr; // t_spo as the loader fills it

  // slot 1: fills FieldNames and FieldTypes.
  virtual void PrepareFields() = 0;
  // slot 2: output rows for the triples now in t_spo.
  virtual int GetRowCount() = 0;
  // slot 3: at most limit output rows into PreviewRows.
  virtual void LoadPreview(int limit) = 0;
  // slot 4: makes the output rows, standing on the first one.
  virtual void OpenRows() = 0;
  // slot 5
  virtual void CloseRows() = 0;

  // The output rows as OpenRows made them: the current one, until the end.
  virtual bool Eof() const = 0;
  virtual void Next() = 0;
  virtual int FieldCount() const = 0;
  // A value of the current row, valid until the rows move; empty past the end.
  virtual std::string_view Field(int index) const = 0;

protected:
  // Adds the open rows, up to limit of them (all when negative), to PreviewRows.
  void FillPreview(int limit);
};
