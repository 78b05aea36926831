// Script execution.
#include "db/UUniSqlExecutor.h"

#include <sqlite3.h>

#include "log/ULog.h"
#include "db/UDBConnection.h"
#include "platform/Exception.h"

bool TUniSqlExecutor::Execute(const std::string& sql) {
  TLog::Global().Debug(sql);
  if (!FConnection)
    throw Exception("Connection is not open.");
  sqlite3* db = FConnection->CheckedHandle();
  const bool inTransaction = FConnection->InTransaction();
  const char* next = sql.c_str();
  const char* const end = next + sql.size();
  while (next < end) {
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db, next, static_cast<int>(end - next), &statement, &tail);
    if (rc == SQLITE_OK && statement) {
      while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      }
      if (rc == SQLITE_DONE)
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) {
      const std::string message = sqlite3_errmsg(db);
      sqlite3_finalize(statement);
      if (!inTransaction && FConnection->InTransaction())
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw Exception(message);
    }
    sqlite3_finalize(statement);
    if (!tail || tail == next)
      break;
    next = tail;
  }
  return true;
}
