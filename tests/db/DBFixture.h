// A database file in a temporary folder with a destination factory logged
// on to it, and a second, independent handle that reads what is committed.
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "convert/UDataWriter.h"
#include "db/UDBObjectFactory.h"
#include "db/UDBTableStruct.h"
#include "support/TempFolder.h"

namespace dbtest {

// Rows of a query on a fresh handle: each value as typeof + ":" + text
// ("integer:42", "null:", "text:abc").
inline std::vector<std::vector<std::string>> TypedRows(const std::string& path,
                                                       const std::string& sql) {
  sqlite3* db = nullptr;
  std::vector<std::vector<std::string>> rows;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    ADD_FAILURE() << "cannot open " << path;
    return rows;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(db);
    sqlite3_close(db);
    return rows;
  }
  static const char* const kTypes[] = {"", "integer", "real", "text", "blob", "null"};
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      const int type = sqlite3_column_type(statement, i);
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
      row.push_back(std::string(kTypes[type]) + ":" + (text ? text : ""));
    }
    rows.push_back(row);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// The rows through a writer as the converter hands them over (BeforeWork,
// the records, AfterWork): the error of each row, empty when it was written.
inline std::vector<std::string> WriteThrough(TDataWriter& writer,
                                             const std::vector<std::vector<std::string>>& rows) {
  writer.BeforeWork();
  std::vector<std::string> errors;
  for (const auto& row : rows) {
    writer.NewRecord();
    try {
      for (size_t c = 0; c < row.size(); ++c)
        writer.SetValue(static_cast<int>(c), row[c]);
      writer.Write();
      errors.emplace_back();
    } catch (const std::exception& error) {
      errors.emplace_back(error.what());
    }
  }
  writer.AfterWork();
  return errors;
}

class DBFixture : public testing::Test {
protected:
  DBFixture() : path(folder.Path("dest.db")) {
    factory.GetLogon().CreateDatabase(path);
    factory.GetLogon().LogonFromParams({"sqlite_database=" + path});
  }

  TDBConnection& Connection() { return factory.GetConnection(); }
  void Exec(const std::string& sql) { Connection().ExecSQL(sql); }

  // What another connection sees.
  std::vector<std::vector<std::string>> Rows(const std::string& sql) const {
    return TypedRows(path, sql);
  }
  // One column of every row.
  std::vector<std::string> Column(const std::string& sql) const {
    std::vector<std::string> values;
    for (const auto& row : Rows(sql))
      values.push_back(row.at(0));
    return values;
  }
  std::string IntegrityCheck() const {
    const auto rows = Rows("PRAGMA integrity_check");
    return rows.empty() ? "" : rows[0][0];
  }

  // The destination structure of a table as the destination options make
  // it: every column read, then the mapped ones selected.
  std::unique_ptr<TDBTableStruct> StructOf(const std::string& table, const std::string& loadType,
                                           const std::vector<std::string>& fields = {},
                                           const std::string& updateKey = "") {
    auto tableStruct = std::make_unique<TDBTableStruct>(&factory);
    tableStruct->Clear();
    tableStruct->TableName = table;
    tableStruct->WriteMode = loadType;
    tableStruct->UpdateKey = updateKey;
    tableStruct->FillStruct();
    if (!fields.empty())
      tableStruct->SetFieldNames(fields);
    return tableStruct;
  }

  testsupport::TempFolder folder;
  std::string path;
  TDBObjectFactory factory{"Sqlite"};
};

} // namespace dbtest
