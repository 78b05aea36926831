// In-memory table.
#include "rdf/UMemTable.h"

#include <sqlite3.h>

#include "platform/Exception.h"

// Each double quote is doubled inside the enclosing quotes: the name a"b becomes "a""b".
std::string QuoteIdentifier(std::string_view name) {
  std::string quoted = "\"";
  for (const char c : name) {
    quoted += c;
    if (c == '"')
      quoted += '"';
  }
  return quoted + "\"";
}

TMemTable::TMemTable(TMemDatabase& database, std::string name, std::vector<std::string> columns)
    : FDatabase(database), FName(std::move(name)), FColumns(std::move(columns)) {
  // Every column is declared text and gets one placeholder: for columns s and p the table is
  // created with ("s" text,"p" text) and the insert uses values (?,?).
  std::string definition;
  std::string parameters;
  for (const auto& column : FColumns) {
    definition += (definition.empty() ? "" : ",") + QuoteIdentifier(column) + " text";
    parameters += parameters.empty() ? "?" : ",?";
  }
  FDatabase.Execute("drop table if exists " + QuoteIdentifier(FName));
  FDatabase.Execute("create table " + QuoteIdentifier(FName) + " (" + definition + ")");
  const std::string insert =
      "insert into " + QuoteIdentifier(FName) + " values (" + parameters + ")";
  // The insert is prepared once and kept for every Append; a failure raises the statement with the
  // engine's message.
  if (sqlite3_prepare_v3(FDatabase.Handle(), insert.c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                         &FInsert, nullptr) != SQLITE_OK)
    throw Exception(FDatabase.ErrorText(insert));
}

TMemTable::~TMemTable() {
  sqlite3_finalize(FInsert);
}

template <typename Values>
void TMemTable::AppendValues(const Values& values) {
  int index = 1;
  for (const auto& value : values) {
    // Values past the last column are dropped.
    if (index > static_cast<int>(FColumns.size()))
      break;
    // The values outlive the step below, so SQLite need not copy them.
    const std::string_view text(value);
    sqlite3_bind_text(FInsert, index++, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  // Missing values are bound as empty text, not NULL, so every row has all of its columns filled.
  for (; index <= static_cast<int>(FColumns.size()); ++index)
    sqlite3_bind_text(FInsert, index, "", 0, SQLITE_STATIC);
  const int rc = sqlite3_step(FInsert);
  // The reset comes right after the step, also on failure, so the statement is ready for the next
  // Append before any exception leaves.
  sqlite3_reset(FInsert);
  if (rc != SQLITE_DONE)
    throw Exception("insert into " + FName + "\r\n\r\n" + sqlite3_errmsg(FDatabase.Handle()));
}

void TMemTable::Append(std::initializer_list<std::string_view> values) {
  AppendValues(values);
}

void TMemTable::Append(const std::vector<std::string>& values) {
  AppendValues(values);
}

void TMemTable::Empty() {
  FDatabase.Execute("delete from " + QuoteIdentifier(FName));
}

int TMemTable::RowCount() const {
  sqlite3_stmt* statement = nullptr;
  const std::string sql = "select count(1) from " + QuoteIdentifier(FName);
  int count = 0;
  // A failing prepare or step leaves the count at 0.
  if (sqlite3_prepare_v2(FDatabase.Handle(), sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW)
    count = sqlite3_column_int(statement, 0);
  sqlite3_finalize(statement);
  return count;
}
