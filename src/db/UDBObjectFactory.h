// The object factory of one database type: owns the logon (and with it the
// connection that lives for the whole run), the dictionary and the SQL
// executor, and creates the database's classes by name.
#pragma once

#include <memory>
#include <string>

#include "db/UDBLogon.h"

class TDBDictionary;
class TDBHelper;
class TSqlExecutor;

class TDBObjectFactory : public TObject {
public:
  explicit TDBObjectFactory(std::string dbType);
  ~TDBObjectFactory() override;

  // slot 0
  virtual std::string GetDBType() const { return FDBType; }
  // slot 1
  virtual TDBDictionary& GetDictionary() { return *FDictionary; }
  // slot 2
  virtual TDBLogon& GetLogon() { return *FLogon; }
  // slot 3
  virtual TSqlExecutor& GetSqlExecutor() { return *FSqlExecutor; }

  TDBConnection& GetConnection() { return FLogon->Connection(); }
  const TDBConnection& GetConnection() const { return FLogon->Connection(); }

  // The classes of a database type or provider name ("Sqlite", "SQLite"):
  // "U" + word + suffix + ".T" + word + suffix. A class of another base
  // raises the "Cast Error: " text.
  static std::unique_ptr<TDBHelper> NewDBHelper(const std::string& dbType);
  // Not yet given a connection.
  static std::unique_ptr<TDBDictionary> NewDictionary(const std::string& dbType);
  static std::unique_ptr<TLogonOption> NewLogonOption(const std::string& dbType);

private:
  std::string FDBType;
  std::unique_ptr<TDBLogon> FLogon; // first made, last freed: the others use its connection
  std::unique_ptr<TDBDictionary> FDictionary;
  std::unique_ptr<TSqlExecutor> FSqlExecutor;
};
