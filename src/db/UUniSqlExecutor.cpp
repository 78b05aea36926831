// Script execution.
#include "db/UUniSqlExecutor.h"

#include "db/USqlScript.h"

#include "log/ULog.h"
#include "db/UDBConnection.h"
#include "platform/Exception.h"

// Logs the script, then runs it through a script object on the connection, returning true when no
// statement raised.
bool TUniSqlExecutor::Execute(const std::string& sql) {
  TLog::Global().Debug(sql);
  if (!FConnection)
    throw Exception("Connection is not open.");
  TSqlScript(*FConnection).Execute(sql);
  return true;
}
