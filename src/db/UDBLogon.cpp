// Database logon.
#include "db/UDBLogon.h"

#include "log/ULog.h"
#include "convert/UMyIniFile.h"
#include "convert/URttiUtil.h"
#include "db/UDBHelper.h"
#include "db/UDBObjectFactory.h"
#include "platform/Exception.h"
#include "platform/Text.h"
#include "platform/UserInterface.h"

TDBLogon::TDBLogon(std::string dbType)
    : FDBType(std::move(dbType)), FConnection(std::make_unique<TDBConnection>()) {
  // InitConnection runs after this, so it sees the provider name already set.
  if (TRttiUtil::NormalizeDBType(FDBType) == "Sqlite")
    FConnection->SetProviderName("SQLite");
  FLogonOption = TDBObjectFactory::NewLogonOption(FDBType);
  FLogonOption->InitConnection(*FConnection);
}

TDBLogon::~TDBLogon() = default;

TLogonOption& TDBLogon::Option() const {
  return *FLogonOption;
}

bool TDBLogon::Connect(const std::string& prefix) {
  // Only Connect is wrapped: the prefix and file name are put in front of its message. A failure
  // in AfterConnect propagates as raised.
  try {
    FConnection->Connect();
  } catch (const std::exception& error) {
    throw Exception(prefix + FConnection->Database() + ". " + error.what());
  }
  Option().AfterConnect(*FConnection);
  return FConnection->Connected();
}

bool TDBLogon::LogonFromIni(const std::string& fileName, const std::string& section) {
  Option().LoadFromIni(TMyIniFile(fileName), section);
  // The option is read before the old connection is closed, so a read that raises leaves the
  // previous connection open. ApplyTo then sets the file and options while the connection is
  // closed.
  FConnection->Disconnect();
  Option().ApplyTo(*FConnection);
  return Connect("Can not via ini login database ");
}

bool TDBLogon::LogonFromParams(const std::vector<std::string>& arguments) {
  Option().LoadFromParams(arguments);
  FConnection->Disconnect();
  Option().ApplyTo(*FConnection);
  return Connect("Can not via cmd login database ");
}

bool TDBLogon::LogonWithOption() {
  FConnection->Disconnect();
  Option().ApplyTo(*FConnection);
  // Unlike the file and command-line logons, a failure here carries the engine's message alone.
  // The option is saved only after the connection opens, keyed by its description.
  FConnection->Connect();
  Option().AfterConnect(*FConnection);
  const std::string description = GetDescription();
  Option().SaveToRegistry(description);
  Option().SaveLastServer("", description);
  TLog::Global().Debug(Option().GetDescription());
  return FConnection->Connected();
}

void TDBLogon::CreateDatabase(const std::string& fileName) {
  FConnection->Disconnect();
  FConnection->SetDatabase(fileName);
  // The previous value is kept so it can be put back whether Connect succeeds or raises. "Direct"
  // stays "True" after the call.
  const std::string force = FConnection->Option("ForceCreateDatabase");
  FConnection->SetOption("ForceCreateDatabase", "True");
  FConnection->SetOption("Direct", "True");
  try {
    FConnection->Connect();
  } catch (...) {
    FConnection->SetOption("ForceCreateDatabase", force);
    throw;
  }
  // Later logons must not create a file silently.
  FConnection->SetOption("ForceCreateDatabase", force);
  FConnection->Disconnect();
}

void TDBLogon::Logoff() {
  FConnection->Disconnect();
}

bool TDBLogon::EnsureConnected() {
  bool open = FConnection->Connected();
  if (open) {
    // A new helper is made on each check only to get its test statement. With an empty statement,
    // an open connection is taken as open without running a query.
    const std::string testSql = TDBObjectFactory::NewDBHelper(FDBType)->GetTestConnectionSql();
    if (!testSql.empty()) {
      try {
        FConnection->ExecSQL(testSql);
      } catch (const std::exception&) {
        // Closing here is what makes the reconnect below run.
        FConnection->Disconnect();
        open = false;
      }
    }
  }
  if (!open) {
    try {
      FConnection->Connect();
      Option().AfterConnect(*FConnection);
    } catch (const std::exception& error) {
      // The failure is shown, not raised, so the caller learns of it only through the false
      // result.
      platform::CurrentUserInterface().ShowMessage(error.what());
    }
  }
  return FConnection->Connected();
}

std::string TDBLogon::GetDescription() {
  return Option().GetConnectionDescription(*FConnection);
}
