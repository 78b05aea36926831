// The SQLite catalogue: no schemas, no sqlite_sequence among the tables,
// primary keys from PRAGMA table_info and auto-increment columns from
// sqlite_sequence.
#pragma once

#include "db/UUniDBDictionary.h"

class TSqliteDBDictionary : public TUniDBDictionary {
public:
  // slot 1: primary keys with their position; the last one is marked
  // auto-increment when sqlite_sequence has a row for the table.
  void GetConstraints(const std::string& schema, const std::string& table,
                      TTableInfo& info) override;
  // slot 4: none.
  std::vector<std::string> GetSchemas() override { return {}; }
  // slot 5: none.
  std::string GetDefaultSchema() override { return {}; }
  // slot 6: without "sqlite_sequence".
  std::vector<std::string> GetTables(const std::string& schema) override;
  // slot 10: the primary-key columns.
  std::vector<std::string> GetUniqueIndexFields(const std::string& schema,
                                                const std::string& table) override;
};
