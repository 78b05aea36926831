// The SQLite connection.
#include "db/UDBConnection.h"

#include <sqlite3.h>

#include "platform/Exception.h"

TDBConnection::TDBConnection() = default;

TDBConnection::~TDBConnection() {
  Disconnect();
}

std::string TDBConnection::Option(const std::string& name) const {
  const auto found = FOptions.find(name);
  return found == FOptions.end() ? std::string() : found->second;
}

void TDBConnection::SetOption(const std::string& name, const std::string& value) {
  FOptions[name] = value;
}

void TDBConnection::Connect() {
  if (FHandle)
    return;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
  if (platform::SameText(Option("ForceCreateDatabase"), "True"))
    flags |= SQLITE_OPEN_CREATE;
  sqlite3* handle = nullptr;
  const int rc = sqlite3_open_v2(FDatabase.c_str(), &handle, flags, nullptr);
  if (rc != SQLITE_OK) {
    const std::string message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
    sqlite3_close_v2(handle);
    throw Exception(message);
  }
  sqlite3_extended_result_codes(handle, 1);
  FHandle = handle;
}

void TDBConnection::Disconnect() {
  if (!FHandle)
    return;
  sqlite3_close_v2(FHandle);
  FHandle = nullptr;
}

std::string TDBConnection::ServerVersion() const {
  return sqlite3_libversion();
}
