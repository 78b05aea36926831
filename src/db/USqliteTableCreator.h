// The SQLite table creator: its type list, the default type, the DEFAULT
// and AUTOINCREMENT clauses, and index names that carry the table name.
#pragma once

#include "db/UTableCreator.h"

class TSqliteTableCreator : public TTableCreator {
public:
  TSqliteTableCreator();

  // slot 2: the SQLite helper (square brackets).
  std::unique_ptr<TDBHelper> CreateDBHelper() override;
  // slot 5: " DEFAULT '" + the current column's default value + "' ".
  std::string GetDefaultClause() override;
  // slot 6
  std::string GetAutoIncrementClause() override { return " PRIMARY KEY AUTOINCREMENT"; }
  // slot 8: SQLite index names are unique in the whole database.
  bool IndexNamesPerTable() override { return false; }
  // slot 9: the 14 SQLite type names; default type "NVARCHAR(255)".
  void FillDataTypes() override;
  // slot 10: "BLOB", "CLOB", "TEXT", "NTEXT".
  void FillLargeTypes() override;
  // slot 15
  bool SupportsAutoIncrement() override { return true; }
};
