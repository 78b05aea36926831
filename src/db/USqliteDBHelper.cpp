// SQLite dialect.
#include "db/USqliteDBHelper.h"

std::string TSqliteDBHelper::QuoteName(const std::string& name) {
  // One quoting for every identifier, whatever it holds: double quotes,
  // with a quote inside doubled.
  std::string quoted = "\"";
  // For example a"b becomes "a""b".
  for (const char c : name) {
    quoted += c;
    if (c == '"')
      quoted += '"';
  }
  return quoted + "\"";
}

std::string TSqliteDBHelper::GetUpsertSql(const std::string& schema, const std::string& table,
                                          const std::vector<std::string>& valueExpressions,
                                          const std::vector<std::string>& columnNames,
                                          const std::string&) {
  std::string names;
  for (const std::string& name : columnNames)
    names += (names.empty() ? "" : ",") + QuoteName(name);
  std::string values;
  for (const std::string& value : valueExpressions)
    values += (values.empty() ? "" : ",") + value;
  // INSERT OR REPLACE deletes a row that clashes on a key or unique column before inserting, so
  // columns not named take their defaults; the value expressions go in as given, one per name, and
  // are not quoted.
  return "INSERT OR REPLACE INTO " + GetQualifiedName(schema, table) + " (" + names + ")" + "\r\n" +
         "VALUES (" + values + ")";
}

std::string TSqliteDBHelper::AddLimit(const std::string& sql, int rowCount) {
  // For example "select * from t" with 10 gives "select * from t limit 10".
  return sql + " limit " + std::to_string(rowCount);
}
