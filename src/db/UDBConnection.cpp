// The SQLite connection.
#include "db/UDBConnection.h"

#include <sqlite3.h>

#include "db/UDBError.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"

// Accepts "True" and "False" in any case, or any text TryStrToInt64 reads, where non-zero is true:
// "0" is false and "-1" is true. Anything else, such as "yes", returns false and leaves value
// untouched.
bool TryTextToBool(std::string_view text, bool& value) {
  if (platform::SameText(text, "True")) {
    value = true;
    return true;
  }
  if (platform::SameText(text, "False")) {
    value = false;
    return true;
  }
  if (const auto number = platform::TryStrToInt64(text)) {
    value = *number != 0;
    return true;
  }
  return false;
}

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

bool TDBConnection::BoolOption(const std::string& name, bool def) const {
  bool value = def;
  // A missing option reads as "", which fails to parse, so the default applies.
  return TryTextToBool(Option(name), value) ? value : def;
}

// Copies the settings but not the open handle, so the sibling must Connect on its own. With
// ForceCreateDatabase turned off, it opens only a database file that already exists.
std::unique_ptr<TDBConnection> TDBConnection::NewSibling() const {
  auto sibling = std::make_unique<TDBConnection>();
  sibling->FProviderName = FProviderName;
  sibling->FDatabase = FDatabase;
  sibling->FPassword = FPassword;
  sibling->FOptions = FOptions;
  sibling->SetOption("ForceCreateDatabase", "False");
  return sibling;
}

void TDBConnection::Connect() {
  // Calling Connect on an open connection does nothing.
  if (FHandle)
    return;
  // An empty name would open a private temporary database.
  if (FDatabase.empty())
    throw Exception("The database file name is empty.");
  if (!FPassword.empty() || !Option("EncryptionKey").empty())
    throw Exception("This build of Kestrelmoor cannot open encrypted databases: its SQLite "
                    "library has no encryption support.");
  // A connection is used by one thread at a time.
  int flags = SQLITE_OPEN_NOMUTEX;
  flags |= BoolOption("ReadOnly") ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  // ReadOnly overrides ForceCreateDatabase, because SQLite does not allow the create flag together
  // with read-only.
  if (BoolOption("ForceCreateDatabase") && !BoolOption("ReadOnly"))
    flags |= SQLITE_OPEN_CREATE;
  sqlite3* handle = nullptr;
  const int rc = sqlite3_open_v2(FDatabase.c_str(), &handle, flags, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open may still hand back a handle, which carries the better message; without one,
    // the result code is turned into text. Both cases close the handle before raising.
    const std::string message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
    sqlite3_close_v2(handle);
    throw Exception(message);
  }
  // Extended codes make the errors raised later carry the exact cause, not just the primary code.
  sqlite3_extended_result_codes(handle, 1);
  int busyTimeout = kDefaultBusyTimeout;
  // BusyTimeout, in milliseconds, replaces the default only when it parses as an integer.
  if (const auto value = platform::TryStrToInt(Option("BusyTimeout")))
    busyTimeout = *value;
  sqlite3_busy_timeout(handle, busyTimeout);
  // Opening reads nothing yet: a file that is no database would only fail
  // at its first statement, long after the logon said it was fine.
  if (sqlite3_exec(handle, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
    const std::string message = sqlite3_errmsg(handle);
    sqlite3_close_v2(handle);
    throw Exception(message);
  }
  // The handle is kept only after every check passes, so a failed Connect leaves the connection
  // closed.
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

sqlite3* TDBConnection::CheckedHandle() const {
  if (!FHandle)
    throw Exception("Connection is not open.");
  return FHandle;
}

void TDBConnection::ExecSQL(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(CheckedHandle(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    // The message from sqlite3_exec is preferred; the connection's last error message is used when
    // exec gave none.
    const std::string message = error ? error : ErrorMessage();
    sqlite3_free(error);
    throw EDatabaseError(message, sqlite3_extended_errcode(FHandle));
  }
}

void TDBConnection::StartTransaction() {
  ExecSQL("BEGIN");
}

void TDBConnection::Commit() {
  ExecSQL("COMMIT");
}

void TDBConnection::Rollback() {
  ExecSQL("ROLLBACK");
}

void TDBConnection::Interrupt() {
  if (FHandle)
    sqlite3_interrupt(FHandle);
}

void TDBConnection::SetProgressHandler(std::function<bool()> handler) {
  FProgressHandler = std::move(handler);
  if (!FHandle)
    return;
  // Often enough for a window to stay responsive, rarely enough to cost
  // nothing a user would measure.
  constexpr int kStepsPerCall = 10000;
  // A handler that returns true makes SQLite abort the running statement, which then fails as
  // interrupted. Without an open handle, the handler is only stored.
  if (FProgressHandler)
    sqlite3_progress_handler(
        FHandle, kStepsPerCall,
        [](void* self) { return static_cast<TDBConnection*>(self)->FProgressHandler() ? 1 : 0; },
        this);
  else
    sqlite3_progress_handler(FHandle, 0, nullptr, nullptr);
}

bool TDBConnection::InTransaction() const {
  // SQLite turns autocommit off only while a BEGIN is open.
  return FHandle && sqlite3_get_autocommit(FHandle) == 0;
}

void TDBConnection::RaiseError() const {
  // SQLITE_MISUSE stands in for the code when no connection is open.
  throw EDatabaseError(ErrorMessage(), FHandle ? sqlite3_extended_errcode(FHandle) : SQLITE_MISUSE);
}

std::string TDBConnection::ErrorMessage() const {
  return FHandle ? sqlite3_errmsg(FHandle) : "Connection is not open.";
}
