// The logon of one database: owns the connection and the logon option,
// logs on from a session file section or the command line, creates a new
// database file on request, and checks that the connection is still open.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "db/UDBConnection.h"
#include "db/ULogonOption.h"

class TDBLogon : public TObject {
public:
  // Makes the connection (provider "SQLite" for "Sqlite") and the logon
  // option of the type by class name.
  explicit TDBLogon(std::string dbType);
  ~TDBLogon() override;

  const std::string& DBType() const { return FDBType; }
  TDBConnection& Connection() { return *FConnection; }
  const TDBConnection& Connection() const { return *FConnection; }
  TLogonOption* LogonOption() const { return FLogonOption.get(); }

  // Reads the option from the section and connects; raises "Can not via ini
  // login database " + database + ". " + reason. True when open.
  bool LogonFromIni(const std::string& fileName, const std::string& section);
  // Reads the option from name=value arguments and connects; raises "Can
  // not via cmd login database " + database + ". " + reason.
  bool LogonFromParams(const std::vector<std::string>& arguments);
  // The desktop's logon, with the option as the logon form filled it:
  // connects (raising the engine's message), then keeps the option in the
  // key store under the connection's description as the last connection.
  // True when open.
  bool LogonWithOption();
  // Creates an empty database file (and closes it again).
  void CreateDatabase(const std::string& fileName);
  void Logoff();
  // Tests the connection and tries to open it when it is not; a failure is
  // shown to the user, not raised. True when open.
  bool EnsureConnected();
  // What identifies the connection: for SQLite the file path.
  std::string GetDescription();

private:
  TLogonOption& Option() const;
  // Connects, raising prefix + database + ". " + reason on failure.
  bool Connect(const std::string& prefix);

  std::string FDBType;
  std::unique_ptr<TDBConnection> FConnection;
  std::unique_ptr<TLogonOption> FLogonOption;
};
