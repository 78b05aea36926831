// The catalogue read through the database access layer's metadata: on
// SQLite the schema table sqlite_master and the PRAGMAs table_info,
// index_list and index_info.
#pragma once

#include <memory>

#include "db/UDBDictionary.h"

class TDBQuery;

class TUniDBDictionary : public TDBDictionary {
public:
  void GetIndexes(const std::string& schema, const std::string& table, TTableInfo& info) override;
  std::vector<std::string> GetTables(const std::string& schema) override;
  std::vector<std::string> GetViews(const std::string& schema) override;
  TNameValueList GetFieldDBTypes(const std::string& schema, const std::string& table) override;

  // The type text of a declared column type: lower-cased, blanks inside the
  // parentheses removed ("DECIMAL(10, 2)" gives "decimal(10,2)").
  static std::string DBTypeText(const std::string& declaredType);

protected:
  void GetColumns(const std::string& schema, const std::string& table, TTableInfo& info) override;

  // A new statement on the connection, opened on its first row.
  std::unique_ptr<TDBQuery> OpenQuery(const std::string& sql);
  // " PRAGMA [schema.]name('table')", the table name as a string literal.
  std::string PragmaSql(const std::string& pragma, const std::string& schema,
                        const std::string& table);

private:
  std::vector<std::string> GetObjects(const std::string& schema, const std::string& kind);
};
