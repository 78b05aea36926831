// In-memory SQLite database.
#include "rdf/UMemDatabase.h"

#include <sqlite3.h>

#include "platform/Exception.h"

TMemDatabase::TMemDatabase() {
  if (sqlite3_open_v2(":memory:", &FHandle,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    const std::string message = FHandle ? sqlite3_errmsg(FHandle) : "out of memory";
    sqlite3_close_v2(FHandle);
    throw Exception("Cannot create the in-memory database: " + message);
  }
  // Nothing here needs to survive a crash: no journal, no syncing.
  Execute("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA temp_store=MEMORY");
}

TMemDatabase::~TMemDatabase() {
  sqlite3_close_v2(FHandle);
}

void TMemDatabase::Execute(const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(FHandle, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string text = message ? message : sqlite3_errmsg(FHandle);
    sqlite3_free(message);
    throw Exception(sql + "\r\n\r\n" + text);
  }
}

std::string TMemDatabase::ErrorText(const std::string& sql) const {
  return sql + "\r\n\r\n" + sqlite3_errmsg(FHandle);
}
