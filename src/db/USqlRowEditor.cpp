// Writing grid edits back.
#include "db/USqlRowEditor.h"

#include <sqlite3.h>

#include <algorithm>

#include "db/UDBConnection.h"
#include "db/UDBQuery.h"
#include "db/USqliteDBHelper.h"
#include "platform/Exception.h"
#include "platform/Text.h"

namespace {

// Each call builds a SQLite helper only to quote a table or column name, so every statement here
// quotes identifiers the SQLite way.
std::string Quoted(const std::string& name) {
  return TSqliteDBHelper().QuoteName(name);
}

} // namespace

TSqlRowEditor::TSqlRowEditor(TDBConnection& connection, std::string table,
                             std::vector<std::string> columns, std::vector<int> key, bool byRowid)
    : FConnection(connection), FTable(std::move(table)), FColumns(std::move(columns)),
      FKey(std::move(key)), FByRowid(byRowid) {}

// A result qualifies only if every column has an origin name, all columns come from the first
// column's table, and no origin repeats. For example, "select a, a from t" fails on the repeat,
// and "select a+1 from t" fails on the empty origin.
std::unique_ptr<TSqlRowEditor> TSqlRowEditor::ForResult(TDBConnection& connection,
                                                        const TDBQuery& query) {
  const int count = query.FieldCount();
  if (count == 0)
    return nullptr;
  const std::string table = query.FieldTableName(0);
  std::vector<std::string> columns;
  for (int i = 0; i < count; ++i) {
    std::string origin = query.FieldOriginName(i);
    if (origin.empty() || query.FieldTableName(i) != table ||
        std::find(columns.begin(), columns.end(), origin) != columns.end())
      return nullptr;
    columns.push_back(std::move(origin));
  }
  // The table's own columns and its primary key.
  TDBQuery info(&connection);
  info.SetSQL("select name, pk from pragma_table_info(:table) order by pk");
  info.BindText(1, table);
  std::vector<std::string> tableColumns;
  std::vector<std::string> primaryKey;
  for (info.Open(); !info.Eof(); info.Next()) {
    tableColumns.push_back(info.FieldText(0));
    if (info.FieldText(1) != "0")
      primaryKey.push_back(info.FieldText(0));
  }
  // Finds a table column among the result's columns without regard to case; returns -1 when the
  // result does not show it.
  const auto position = [&](const std::string& name) {
    const auto found = std::find_if(columns.begin(), columns.end(), [&](const std::string& column) {
      return platform::SameText(column, name);
    });
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
  };
  std::vector<int> key;
  // With a primary key, every key column must be shown. Without one, every table column must be
  // shown, because only all values together can find the row; the rowid lookup in Where then picks
  // one match.
  const std::vector<std::string>& finding = primaryKey.empty() ? tableColumns : primaryKey;
  for (const std::string& name : finding) {
    const int at = position(name);
    if (at < 0)
      return nullptr;
    key.push_back(at);
  }
  return std::unique_ptr<TSqlRowEditor>(
      new TSqlRowEditor(connection, table, std::move(columns), std::move(key), primaryKey.empty()));
}

// Key columns compare with "is", so a NULL read matches a NULL stored. Parameters count from
// first: with first 3 and two key columns they are ?3 and ?4.
std::string TSqlRowEditor::Where(int first) const {
  std::string match;
  for (size_t i = 0; i < FKey.size(); ++i)
    match += (i ? " and " : "") + Quoted(FColumns[static_cast<size_t>(FKey[i])]) + " is ?" +
             std::to_string(first + static_cast<int>(i));
  if (FByRowid)
    return " where rowid = (select rowid from " + Quoted(FTable) + " where " + match + " limit 1)";
  return " where " + match;
}

// Binds the values as they were read, in the same order and numbering that Where gives the key
// columns.
void TSqlRowEditor::BindWhere(TDBQuery& query, int first,
                              const std::vector<TFieldValue>& original) const {
  for (size_t i = 0; i < FKey.size(); ++i)
    query.BindValue(first + static_cast<int>(i), original[static_cast<size_t>(FKey[i])]);
}

// sqlite3_changes counts the rows changed by the last statement on the connection. Zero means the
// where clause matched nothing, so the row changed or went away after it was read.
void TSqlRowEditor::Run(TDBQuery& query) const {
  query.Execute();
  if (sqlite3_changes(FConnection.CheckedHandle()) == 0)
    throw Exception(kRowNotFound);
}

// Only differing columns enter SET, numbered ?1 to ?n in column order, and the key parameters
// follow from n+1. If columns 0 and 2 changed, the statement is "set a = ?1, c = ?2 where … ?3".
void TSqlRowEditor::Update(const std::vector<TFieldValue>& original,
                           const std::vector<TFieldValue>& values) {
  std::string set;
  std::vector<size_t> changed;
  for (size_t i = 0; i < FColumns.size(); ++i)
    if (values[i] != original[i]) {
      changed.push_back(i);
      set += (set.empty() ? "" : ", ") + Quoted(FColumns[i]) + " = ?" +
             std::to_string(changed.size());
    }
  // An unchanged row sends no statement, so it raises nothing even if the row has gone.
  if (changed.empty())
    return;
  const int first = static_cast<int>(changed.size()) + 1;
  TDBQuery query(&FConnection);
  query.SetSQL("update " + Quoted(FTable) + " set " + set + Where(first));
  for (size_t i = 0; i < changed.size(); ++i)
    query.BindValue(static_cast<int>(i) + 1, values[changed[i]]);
  BindWhere(query, first, original);
  Run(query);
}

// names and marks grow together over the given columns only. When no column is given, the
// statement becomes "default values".
std::vector<TFieldValue> TSqlRowEditor::Insert(const std::vector<TFieldValue>& values,
                                               const std::vector<bool>& given) {
  std::string names;
  std::string marks;
  std::vector<size_t> columns;
  for (size_t i = 0; i < FColumns.size(); ++i)
    if (given[i]) {
      columns.push_back(i);
      names += (names.empty() ? "" : ", ") + Quoted(FColumns[i]);
      marks += (marks.empty() ? "?" : ", ?") + std::to_string(columns.size());
    }
  TDBQuery query(&FConnection);
  query.SetSQL("insert into " + Quoted(FTable) +
               (columns.empty() ? " default values" : " (" + names + ") values (" + marks + ")"));
  for (size_t i = 0; i < columns.size(); ++i)
    query.BindValue(static_cast<int>(i) + 1, values[columns[i]]);
  query.Execute();
  // The row as the table holds it; a table without rowids gives it back
  // as it was given.
  std::string list;
  for (const std::string& column : FColumns)
    list += (list.empty() ? "" : ", ") + Quoted(column);
  TDBQuery stored(&FConnection);
  try {
    // last_insert_rowid is the rowid of the row this connection inserted last. That is the row
    // just written, since the insert above ran on the same connection.
    stored.SetSQL("select " + list + " from " + Quoted(FTable) + " where rowid = :id");
    stored.BindInt64(1, sqlite3_last_insert_rowid(FConnection.CheckedHandle()));
    stored.Open();
  } catch (const std::exception&) {
    return values;
  }
  // No row under that rowid: the given values stand for the stored row.
  if (stored.Eof())
    return values;
  std::vector<TFieldValue> row;
  for (size_t i = 0; i < FColumns.size(); ++i)
    row.push_back(stored.FieldValue(static_cast<int>(i)));
  return row;
}

// The where parameters start at 1, because no SET values come before them.
void TSqlRowEditor::Delete(const std::vector<TFieldValue>& original) {
  TDBQuery query(&FConnection);
  query.SetSQL("delete from " + Quoted(FTable) + Where(1));
  BindWhere(query, 1, original);
  Run(query);
}
