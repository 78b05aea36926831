// Runs a script on the destination connection statement by statement,
// stopping at the first statement that fails.
#pragma once

#include "db/USqlExecutor.h"

class TDBConnection;

class TUniSqlExecutor : public TSqlExecutor {
public:
  TUniSqlExecutor() = default;
  explicit TUniSqlExecutor(TDBConnection* connection) : FConnection(connection) {}

  void SetConnection(TDBConnection* connection) { FConnection = connection; }

  // Raises the database's message of the first failing statement. A
  // transaction that the script opened and left open at the failure is
  // rolled back, so that nothing later runs inside it.
  bool Execute(const std::string& sql) override;

private:
  TDBConnection* FConnection = nullptr; // not owned
};
