// A table of the in-memory database with text columns: rows are appended
// through one prepared statement, the table can be emptied. Values are kept
// whole, whatever their length.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "rdf/UMemDatabase.h"

struct sqlite3_stmt;

class TMemTable {
public:
  // Creates the table (dropping an older one of the same name).
  TMemTable(TMemDatabase& database, std::string name, std::vector<std::string> columns);
  ~TMemTable();
  TMemTable(const TMemTable&) = delete;
  TMemTable& operator=(const TMemTable&) = delete;

  // Appends one row; values beyond the columns are ignored, missing ones are empty.
  void Append(std::initializer_list<std::string_view> values);
  void Append(const std::vector<std::string>& values);
  // Deletes every row.
  void Empty();
  int RowCount() const;

  const std::string& Name() const { return FName; }
  const std::vector<std::string>& Columns() const { return FColumns; }
  TMemDatabase& Database() const { return FDatabase; }

private:
  template <typename Values>
  void AppendValues(const Values& values);

  TMemDatabase& FDatabase;
  std::string FName;
  std::vector<std::string> FColumns;
  sqlite3_stmt* FInsert = nullptr;
};

// A name or alias written as an SQL identifier: "name", inner quotes doubled.
std::string QuoteIdentifier(std::string_view name);
