// One connection to an SQLite database file. It is created unopened, told
// its file and options, and opened by a logon; everything that reads or
// writes the destination uses it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Object.h"
#include "platform/Text.h"

struct sqlite3;

class TDBConnection : public TObject {
public:
  TDBConnection();
  ~TDBConnection() override;
  TDBConnection(const TDBConnection&) = delete;
  TDBConnection& operator=(const TDBConnection&) = delete;

  // "SQLite".
  const std::string& ProviderName() const { return FProviderName; }
  void SetProviderName(const std::string& name) { FProviderName = name; }

  // The database file.
  const std::string& Database() const { return FDatabase; }
  void SetDatabase(const std::string& path) { FDatabase = path; }

  // The encryption password; this build opens no encrypted database, so a
  // non-empty one makes Connect fail.
  const std::string& Password() const { return FPassword; }
  void SetPassword(const std::string& password) { FPassword = password; }

  // Provider options by name ("ForceCreateDatabase", "UseUnicode",
  // "ReadOnly", …).
  std::string Option(const std::string& name) const;
  void SetOption(const std::string& name, const std::string& value);
  // An option read as a Boolean text ("True", "-1", "1" …); def when it is
  // absent or no Boolean.
  bool BoolOption(const std::string& name, bool def = false) const;

  // Opens the file: read-write (read-only when the option "ReadOnly" is
  // "True"), created only when the option "ForceCreateDatabase" is "True".
  // A database that another process holds for a moment is waited for up to
  // "BusyTimeout" milliseconds (default kDefaultBusyTimeout). Raises the
  // engine's message on failure.
  void Connect();
  static constexpr int kDefaultBusyTimeout = 5000;
  void Disconnect();
  bool Connected() const { return FHandle != nullptr; }

  // A new connection to the same database with the same password and
  // options, not yet opened, that never creates the file: for work that
  // must not share this connection's transactions, interrupts or locks.
  std::unique_ptr<TDBConnection> NewSibling() const;

  // The engine's version text, e.g. "3.40.1".
  std::string ServerVersion() const;

  // The open handle; nullptr when not connected.
  sqlite3* Handle() const { return FHandle; }
  // The open handle; raises "Connection is not open." when there is none.
  sqlite3* CheckedHandle() const;

  // Runs one statement (or several separated by ";") without parameters;
  // raises the engine's message.
  void ExecSQL(const std::string& sql);

  // Explicit transactions.
  void StartTransaction();
  void Commit();
  void Rollback();
  bool InTransaction() const;

  // Makes the statement running now fail with "interrupted"; safe to call
  // from a handler of the statement's own progress.
  void Interrupt();
  // A handler called every few thousand steps of the engine while a
  // statement runs; returning true interrupts it. An empty one removes it.
  void SetProgressHandler(std::function<bool()> handler);

  // The engine's message of the last failure on this connection.
  std::string ErrorMessage() const;
  // Raises that failure as an EDatabaseError.
  [[noreturn]] void RaiseError() const;

private:
  std::string FProviderName = "SQLite";
  std::string FDatabase;
  std::string FPassword;
  std::map<std::string, std::string, platform::CaseInsensitiveLess> FOptions;
  sqlite3* FHandle = nullptr;
  std::function<bool()> FProgressHandler;
};

// A Boolean text as the platform reads it: "True"/"False" in any letter case
// or an integer (0 false, any other true); nothing else.
bool TryTextToBool(std::string_view text, bool& value);
