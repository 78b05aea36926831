// The SQLite dialect: identifiers in square brackets, INSERT OR REPLACE as
// the upsert, "limit n" row limits.
#pragma once

#include "db/UDBHelper.h"

class TSqliteDBHelper : public TDBHelper {
public:
  // slot 0: "[" + name + "]", or the name unchanged when it contains "[".
  std::string QuoteName(const std::string& name) override;
  // slot 4: which row is replaced is decided by the table's PRIMARY KEY and
  // UNIQUE constraints, so the key column is not part of the statement.
  std::string GetUpsertSql(const std::string& schema, const std::string& table,
                           const std::vector<std::string>& valueExpressions,
                           const std::vector<std::string>& columnNames,
                           const std::string& keyColumn) override;
  // slot 8
  bool HasStringToDateFunction() override { return false; }
  // slot 11: sql + " limit " + n.
  std::string AddLimit(const std::string& sql, int rowCount) override;
};
