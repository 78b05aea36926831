// SQLite catalogue.
#include "db/USqliteDBDictionary.h"

#include <algorithm>

#include "log/ULog.h"
#include "db/UDBQuery.h"
#include "platform/NumberText.h"

std::vector<std::string> TSqliteDBDictionary::GetTables(const std::string& schema) {
  std::vector<std::string> tables = TUniDBDictionary::GetTables(schema);
  // sqlite_sequence is the engine's own table of AUTOINCREMENT counters and is not offered as a
  // user table.
  std::erase(tables, "sqlite_sequence");
  return tables;
}

void TSqliteDBDictionary::GetConstraints(const std::string& schema, const std::string& table,
                                         TTableInfo& info) {
  TLog::Global().Info("TSqliteDBDictionary.GetConstraints: " + schema + "." + table);
  std::string lastKey;
  {
    auto query = OpenQuery(PragmaSql("table_info", schema, table));
    for (; !query->Eof(); query->Next()) {
      // pk is 0 for a column outside the primary key, else its position in the key counted from 1;
      // that position is what PrimaryKeys keeps.
      const std::string pk = query->FieldText("pk");
      if (pk == "0")
        continue;
      lastKey = query->FieldText("name");
      info.PrimaryKeys.SetValue(lastKey, pk);
    }
  }
  if (lastKey.empty())
    return;
  try {
    auto query = OpenQuery("SELECT COUNT(1) c FROM sqlite_sequence WHERE name='" +
                           Helper().EscapeString(table) + "'");
    // A count that is no number counts as 0; with a row for the table in sqlite_sequence the
    // column is marked with -1.
    if (platform::TryStrToInt(query->FieldText("c")).value_or(0) > 0)
      info.AutoIncrements.SetValue(lastKey, "-1");
  } catch (const std::exception& error) {
    // A database without AUTOINCREMENT columns has no sqlite_sequence.
    TLog::Global().Info(std::string("TSqliteDBDictionary.GetConstraints: ") + error.what());
  }
}

std::vector<std::string> TSqliteDBDictionary::GetUniqueIndexFields(const std::string& schema,
                                                                   const std::string& table) {
  TLog::Global().Info("TSqliteDBDictionary.GetUniqueIndexFields: " + schema + "." + table);
  std::vector<std::string> fields;
  auto query = OpenQuery(PragmaSql("table_info", schema, table));
  for (; !query->Eof(); query->Next())
    if (query->FieldText("pk") != "0")
      fields.push_back(query->FieldText("name"));
  return fields;
}
