// The logon of one database: owns the connection and the logon option.
#pragma once

#include <memory>
#include <string>

#include "db/UDBConnection.h"
#include "db/ULogonOption.h"

class TDBLogon : public TObject {
public:
  explicit TDBLogon(std::string dbType);

  const std::string& DBType() const { return FDBType; }
  TDBConnection& Connection() { return *FConnection; }
  const TDBConnection& Connection() const { return *FConnection; }
  // The logon option; none until this build has one for the type.
  TLogonOption* LogonOption() const { return FLogonOption.get(); }

private:
  std::string FDBType;
  std::unique_ptr<TDBConnection> FConnection;
  std::unique_ptr<TLogonOption> FLogonOption;
};
