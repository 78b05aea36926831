// Database logon.
#include "db/UDBLogon.h"

#include "platform/Text.h"

TDBLogon::TDBLogon(std::string dbType)
    : FDBType(std::move(dbType)), FConnection(std::make_unique<TDBConnection>()) {
  if (platform::SameText(FDBType, "Sqlite"))
    FConnection->SetProviderName("SQLite");
}
