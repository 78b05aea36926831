// The SQL dialect of a database: identifier quoting, string literals, the
// upsert statement, transactions and their commit interval, row limits.
// The base holds the common answers; each database overrides what differs.
#pragma once

#include <string>
#include <vector>

#include "convert/UFieldType.h"
#include "platform/Object.h"

class TDBConnection;

class TDBHelper : public TObject {
public:
  // Virtual operations, in slot order.
  // slot 0: the name unchanged.
  virtual std::string QuoteName(const std::string& name);
  // slot 1: every "'" doubled.
  virtual std::string EscapeString(const std::string& text);
  // slot 2: writes run in explicit transactions.
  virtual bool UseTransaction() { return true; }
  // slot 3: rows per transaction.
  virtual int GetCommitCount() { return 1000; }
  // slot 4: the statement that inserts a row or replaces the row with the
  // same key; columns are plain names, values their expressions.
  virtual std::string GetUpsertSql(const std::string& schema, const std::string& table,
                                   const std::vector<std::string>& valueExpressions,
                                   const std::vector<std::string>& columnNames,
                                   const std::string& keyColumn) = 0;
  // slot 5: ":" + parameter.
  virtual std::string GetParamExpression(const std::string& param, const std::string& dbType);
  // slot 6: ":" + parameter.
  virtual std::string GetLobParamExpression(const std::string& param, const std::string& dbType);
  // slot 7: empty.
  virtual std::string GetDateKeyword() { return {}; }
  // slot 8
  virtual bool HasStringToDateFunction() = 0;
  // slot 9: empty; raises when slot 8 claims a function this class lacks.
  virtual std::string GetStringToDateFunction(TFieldType fieldType);
  // slot 10: the statement that tests an open connection; empty for none.
  virtual std::string GetTestConnectionSql() { return {}; }
  // slot 11: the statement unchanged.
  virtual std::string AddLimit(const std::string& sql, int rowCount);
  // slot 12, 13: QuoteName.
  virtual std::string QuoteSchemaName(const std::string& name) { return QuoteName(name); }
  virtual std::string QuoteTableName(const std::string& name) { return QuoteName(name); }
  // slot 14, 15
  virtual std::string GetBlobTypeName() { return "BLOB"; }
  virtual std::string GetClobTypeName() { return "CLOB"; }
  // slot 17: the SQL window may count the records of a result.
  virtual bool CountQueryRecords(TDBConnection& /*connection*/, const std::string& /*sql*/) {
    return true;
  }
  // slot 21: no change.
  virtual void AdjustFieldTypes(std::vector<std::string>& /*fieldTypes*/) {}

  // QuoteTableName(trim(table)), preceded by QuoteSchemaName(trim(schema))
  // and "." when the schema is not empty.
  std::string GetQualifiedName(const std::string& schema, const std::string& table);
};
