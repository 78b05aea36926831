// The decisions of the Create Table dialog without its window: the column
// proposal from a source's detected field types, the rows it starts with,
// the whole-table type modes, the checks before creating, and the table
// description the table creator builds from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/NameValueList.h"
#include "platform/Object.h"

class TTableCreator;
class TTableInfo;

// Proposed columns in source order: name = column type. Names may repeat
// in any letter case, so this is no name-keyed list.
using TColumnProposal = std::vector<TNameValueList::Entry>;

// One row of the "Columns" grid.
struct TCreateColumnRow {
  std::string Name{};
  std::string Type{};
  std::string DefaultValue{};
  bool NotNull = false;
  bool PrimaryKey = false;
  bool AutoIncrement = false;
};

// One row of the "Indexes" grid; Kind is "UNIQUE" or "NON_UNIQUE".
struct TCreateIndexRow {
  std::string Name{};
  std::string Columns{};
  std::string Kind = "UNIQUE";
};

// The first failed check: its message and the control to focus.
struct TCreateTableCheck {
  enum TPlace { cpNone, cpTableName, cpColumns, cpIndexes };

  bool Valid() const { return Message.empty(); }

  std::string Message;
  TPlace Place = cpNone;
  int Row = -1;     // 0-based row of the grid, -1 for the grid as a whole
  std::string Cell; // the grid column's title: "Field Name", "Data Type", …
};

class TTableCreateHelper : public TObject {
public:
  TTableCreateHelper();
  ~TTableCreateHelper() override;

  // The proposed type of each source column ("name=ftString" texts, as a
  // table structure's GetFieldTypeTexts gives them) for the destination
  // database type; logged at debug level.
  static TColumnProposal ProposeColumns(const std::vector<std::string>& fieldTypeTexts,
                                        const std::string& destDBType);

  // The creator whose names, types and checks apply (not owned).
  void SetTableCreator(TTableCreator* creator) { FCreator = creator; }
  TTableCreator& Creator() const;

  // The starting rows: each proposed name cleaned and made unique, a
  // missing type replaced by the default type. The types are remembered
  // for "Auto Detect".
  std::vector<TCreateColumnRow> LoadProposal(const TColumnProposal& proposal);
  // "Auto Detect" gives each row the type remembered for its name (empty
  // for rows added by hand); any other mode becomes every row's type.
  void ApplyTypeMode(std::vector<TCreateColumnRow>& rows, const std::string& mode) const;

  // The checks of "OK", in order; the first failure.
  TCreateTableCheck ValidateForm(const std::string& tableName,
                                 const std::vector<TCreateColumnRow>& columns,
                                 const std::vector<TCreateIndexRow>& indexes) const;

  // The description of the rows: names, types, defaults, column lists
  // trimmed; flags as "-1" and "0".
  static void FillTableInfo(const std::string& schema, const std::string& tableName,
                            const std::vector<TCreateColumnRow>& columns,
                            const std::vector<TCreateIndexRow>& indexes, TTableInfo& info);
  // "View SQL": the creator's statements of the rows.
  std::string PreviewSql(const std::string& schema, const std::string& tableName,
                         const std::vector<TCreateColumnRow>& columns,
                         const std::vector<TCreateIndexRow>& indexes);
  // Creates the table of the rows (the creator's CreateTable).
  bool CreateFromForm(const std::string& schema, const std::string& tableName,
                      const std::vector<TCreateColumnRow>& columns,
                      const std::vector<TCreateIndexRow>& indexes);

private:
  TTableInfo& Describe(const std::string& schema, const std::string& tableName,
                       const std::vector<TCreateColumnRow>& columns,
                       const std::vector<TCreateIndexRow>& indexes);

  TTableCreator* FCreator = nullptr;
  TNameValueList FProposedTypes;          // column name = proposed type
  std::unique_ptr<TTableInfo> FTableInfo; // the creator's description
};
