// The object factory of one database type: owns the logon (and with it the
// connection that lives for the whole run).
#pragma once

#include <memory>
#include <string>

#include "db/UDBLogon.h"

class TDBObjectFactory : public TObject {
public:
  explicit TDBObjectFactory(std::string dbType);

  // slot 0
  virtual std::string GetDBType() const { return FDBType; }
  // slot 2
  virtual TDBLogon& GetLogon() { return *FLogon; }

  TDBConnection& GetConnection() { return FLogon->Connection(); }
  const TDBConnection& GetConnection() const { return FLogon->Connection(); }

private:
  std::string FDBType;
  std::unique_ptr<TDBLogon> FLogon;
};
