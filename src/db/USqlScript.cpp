// Statement-by-statement scripts.
#include "db/USqlScript.h"

#include <sqlite3.h>

#include <memory>

#include "db/UDBConnection.h"
#include "db/UDBError.h"
#include "platform/Exception.h"
#include "platform/Text.h"

namespace {

using TStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

} // namespace

void TSqlScript::Execute(const std::string& sql) {
  sqlite3* db = FConnection.CheckedHandle();
  // Taken before any statement runs, so a failure rolls back only a transaction the script itself
  // opened; one already open when Execute was called is left to its owner.
  const bool inTransaction = FConnection.InTransaction();
  const auto fail = [&](const std::string& message, int code) {
    if (!inTransaction && FConnection.InTransaction())
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw EDatabaseError(message, code);
  };
  const char* next = sql.c_str();
  const char* const end = next + sql.size();
  while (next < end) {
    sqlite3_stmt* prepared = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, next, static_cast<int>(end - next), &prepared, &tail) != SQLITE_OK) {
      sqlite3_finalize(prepared);
      fail(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
    }
    TStatement statement(prepared, &sqlite3_finalize);
    // The statement is null when what is left is only blanks or comments: nothing runs and the
    // loop moves on to the tail.
    if (statement) {
      if (OnResult && sqlite3_column_count(statement.get()) > 0) {
        const std::string text = platform::Trim(sqlite3_sql(statement.get()));
        // Finalised before the receiver is called, so no statement of the script stays open while
        // the receiver runs its own on the text.
        statement.reset();
        try {
          OnResult(text);
        } catch (const EDatabaseError& error) {
          // The receiver's failure goes through fail like a statement's own, rolling back a
          // transaction the script opened; any other exception takes SQLITE_ERROR as its code.
          fail(error.what(), error.ResultCode());
        } catch (const std::exception& error) {
          fail(error.what(), SQLITE_ERROR);
        }
      } else {
        const sqlite3_int64 before = sqlite3_total_changes64(db);
        int rc;
        while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
          fail(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
        // sqlite3_changes keeps the count of an earlier statement after one
        // that changes nothing (a CREATE, a SELECT): only a statement that
        // moved the total changed rows.
        if (OnAffected && sqlite3_total_changes64(db) != before && sqlite3_changes64(db) > 0)
          OnAffected(sqlite3_changes64(db));
      }
    }
    // Stops when the tail did not move, so text the engine will not advance over cannot loop
    // forever.
    if (!tail || tail == next)
      break;
    next = tail;
  }
}
