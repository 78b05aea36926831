// The catalogue of a database: tables, views, columns with their type
// texts, indexes and keys, and the catalogue statements (select, count,
// drop). The base holds what every database shares; subclasses read the
// catalogue.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "db/UDBHelper.h"
#include "db/UTableInfo.h"
#include "platform/NameValueList.h"
#include "platform/Object.h"

class TDBConnection;

class TDBDictionary : public TObject {
public:
  TDBDictionary();
  ~TDBDictionary() override;

  // The connection (not owned); also makes the helper for its provider.
  void SetConnection(TDBConnection* connection);
  TDBConnection& Connection() const;
  TDBHelper& Helper() const;

  // Virtual operations, in slot order.
  // slot 0: the indexes of a table into info (kinds and column lists).
  virtual void GetIndexes(const std::string& schema, const std::string& table,
                          TTableInfo& info) = 0;
  // slot 1: primary keys and auto-increment columns into info; none here.
  virtual void GetConstraints(const std::string& schema, const std::string& table,
                              TTableInfo& info);
  // slot 2: the name unchanged.
  virtual std::string NormalizeName(const std::string& name) { return name; }
  // slot 3: the connection description.
  virtual std::string GetDescription();
  // slot 4
  virtual std::vector<std::string> GetSchemas() = 0;
  // slot 5
  virtual std::string GetDefaultSchema() = 0;
  // slot 6, 7
  virtual std::vector<std::string> GetTables(const std::string& schema) = 0;
  virtual std::vector<std::string> GetViews(const std::string& schema) = 0;
  // slot 8: column = lower-cased type text.
  virtual TNameValueList GetFieldDBTypes(const std::string& schema, const std::string& table) = 0;
  // slot 9: columns, then GetIndexes, then GetConstraints.
  virtual std::unique_ptr<TTableInfo> GetTableInfo(const std::string& schema,
                                                   const std::string& table);
  // slot 10: the single column of every "UNIQUE" index.
  virtual std::vector<std::string> GetUniqueIndexFields(const std::string& schema,
                                                        const std::string& table);
  // slot 11: "drop table " + qualified name.
  virtual std::string GetDropTableSql(const std::string& schema, const std::string& table);

  std::string GetSelectSql(const std::string& schema, const std::string& table);
  std::string GetCountSql(const std::string& schema, const std::string& table);
  std::string GetQualifiedName(const std::string& schema, const std::string& table);
  // The column names of a table; empty when they cannot be read.
  std::vector<std::string> GetFieldNames(const std::string& schema, const std::string& table);
  // False for Access, SQLite and DBF.
  bool SupportsSchemas() const;

protected:
  // The columns of a table into info (names, types, not-null, defaults).
  virtual void GetColumns(const std::string& schema, const std::string& table,
                          TTableInfo& info) = 0;

private:
  TDBConnection* FConnection = nullptr;
  std::unique_ptr<TDBHelper> FHelper;
};
