// SQLite database of a loaded file.
#include "rdf/UMemDatabase.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/Exception.h"

namespace {

// A new empty file of its own in the temporary folder.
std::string NewTemporaryFile() {
  std::string name =
      (std::filesystem::temp_directory_path() / "kestrelmoor-triples-XXXXXX.db").string();
  const int file = ::mkstemps(name.data(), 3);
  if (file < 0)
    throw Exception("Cannot create a temporary file in " +
                    std::filesystem::temp_directory_path().string() + ": " + std::strerror(errno));
  ::close(file);
  return name;
}

} // namespace

TMemDatabase::TMemDatabase(TDatabasePlace place) {
  if (place == TDatabasePlace::TemporaryFile)
    FFileName = NewTemporaryFile();
  const char* name = FFileName.empty() ? ":memory:" : FFileName.c_str();
  if (sqlite3_open_v2(name, &FHandle,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    const std::string message = FHandle ? sqlite3_errmsg(FHandle) : "out of memory";
    Close();
    throw Exception("Cannot create the triple database: " + message);
  }
  // Nothing here needs to survive a crash: no journal, no syncing. In a
  // file, sorting and grouping spill to files too, so that memory stays
  // bounded whatever the number of triples.
  try {
    Execute("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF");
    Execute(FFileName.empty() ? "PRAGMA temp_store=MEMORY"
                              : "PRAGMA temp_store=FILE; PRAGMA cache_size=-16384");
  } catch (...) {
    Close();
    throw;
  }
}

TMemDatabase::~TMemDatabase() {
  Close();
}

void TMemDatabase::Close() {
  sqlite3_close_v2(FHandle);
  FHandle = nullptr;
  if (!FFileName.empty()) {
    std::error_code ignored; // a file that cannot be removed is left to the system
    std::filesystem::remove(FFileName, ignored);
  }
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
