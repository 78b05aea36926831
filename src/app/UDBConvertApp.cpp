// Database converter application layer.
#include "app/UDBConvertApp.h"

#include "db/UDBConvertGlobalStore.h"
#include "db/UDBGlobalStore.h"
#include "cmdline/UCmdLineUsage.h"
#include "cmdline/UDBConvertCmdLineProcessor.h"
#include "db/UDBConvertObjectFactory.h"
#include "db/UDBObjectFactory.h"
#include "platform/Exception.h"
#include "platform/UStringUtil.h"

std::string DBTypeOfKind(const std::string& kind) {
  // Exact, case-sensitive matches: "my" is not "My" and comes back as "my".
  if (kind == "My")
    return "Mysql";
  if (kind == "Ora")
    return "Oracle";
  if (kind == "PG")
    return "Postgres";
  if (kind == "Sql")
    return "MsSql";
  if (kind == "Mdb")
    return "Access";
  return kind;
}

TDBConvertApp::TDBConvertApp(std::string familyCode) : FFamilyCode(std::move(familyCode)) {}

TDBConvertApp::~TDBConvertApp() {
  FinalizeDB();
}

void TDBConvertApp::InitSourceDBType() {
  // The part before the first "To": "MyToPG" gives "My", which maps to "Mysql". Without "To", find
  // gives npos and substr keeps the whole code.
  FSourceDBType = DBTypeOfKind(FFamilyCode.substr(0, FFamilyCode.find("To")));
}

void TDBConvertApp::InitDestDBType() {
  // "MyToPG" gives "PG", which maps to "Postgres". TRdfToDB's "RdfToSqlite" gives "Sqlite", which
  // no mapping changes.
  FDestDBType = DBTypeOfKind(TextAfter(FFamilyCode, "To"));
}

void TDBConvertApp::InitDB() {
  InitSourceDBType();
  InitDestDBType();
  // An empty type leaves that side without a database factory.
  if (!FSourceDBType.empty())
    FSourceDBFactory = std::make_unique<TDBObjectFactory>(FSourceDBType);
  // With IsSameDB both sides use the source factory and FOwnDestDBFactory stays empty, so only one
  // pointer owns it.
  if (IsSameDB()) {
    FDestDBFactory = FSourceDBFactory.get();
  } else if (!FDestDBType.empty()) {
    FOwnDestDBFactory = std::make_unique<TDBObjectFactory>(FDestDBType);
    FDestDBFactory = FOwnDestDBFactory.get();
  }
  // Convert factories are always built, but get a connection only when their side has a database
  // factory.
  FSourceConvertFactory = std::make_unique<TDBConvertObjectFactory>();
  FDestConvertFactory = std::make_unique<TDBConvertObjectFactory>();
  if (FSourceDBFactory)
    FSourceConvertFactory->SetConnection(&FSourceDBFactory->GetConnection());
  if (FDestDBFactory)
    FDestConvertFactory->SetConnection(&FDestDBFactory->GetConnection());
  // The globals are published only after every object exists.
  SourceDBObjectFactory = FSourceDBFactory.get();
  DestDBObjectFactory = FDestDBFactory;
  SourceDBConvertObjectFactory = FSourceConvertFactory.get();
  DestDBConvertObjectFactory = FDestConvertFactory.get();
}

void TDBConvertApp::FinalizeDB() {
  // Nothing may reach the freed factories through the stores afterwards.
  if (DestDBObjectFactory == FDestDBFactory)
    DestDBObjectFactory = nullptr;
  if (SourceDBObjectFactory == FSourceDBFactory.get())
    SourceDBObjectFactory = nullptr;
  if (SourceDBConvertObjectFactory == FSourceConvertFactory.get())
    SourceDBConvertObjectFactory = nullptr;
  if (DestDBConvertObjectFactory == FDestConvertFactory.get())
    DestDBConvertObjectFactory = nullptr;
  FSourceDBFactory.reset();
  FDestDBFactory = nullptr;
  FOwnDestDBFactory.reset();
  FSourceConvertFactory.reset();
  FDestConvertFactory.reset();
}

TLogonOption* TDBConvertApp::GetSourceLogonOption() {
  // Null when the side has no database factory, as on the source side of TRdfToDB.
  return FSourceDBFactory ? FSourceDBFactory->GetLogon().LogonOption() : nullptr;
}

TLogonOption* TDBConvertApp::GetDestLogonOption() {
  return FDestDBFactory ? FDestDBFactory->GetLogon().LogonOption() : nullptr;
}

bool TDBConvertApp::RunCommandLine() {
  // Usage and version requests succeed without running the processor.
  if (IsUsageRequest()) {
    PrintUsage(AppName());
    return true;
  }
  if (IsVersionRequest()) {
    PrintVersion(AppName());
    return true;
  }
  TDBConvertCmdLineProcessor processor;
  processor.SetSourceDBFactory(FSourceDBFactory.get());
  processor.SetTargetDBFactory(FDestDBFactory);
  processor.SetSessionObjectFactory(&SessionObjectFactory());
  processor.SetProgramName(AppName());
  const bool result = processor.Run();
  // Run fails when nothing could start or the run broke off; otherwise the
  // outcomes of the sessions and scripts decide.
  SetExitCode(result ? processor.ExitCode() : 1);
  return result && processor.ExitCode() == 0;
}

namespace {

std::string DBInfo(const TDBObjectFactory* factory) {
  // Empty for a missing factory or a closed connection.
  if (!factory || !factory->GetConnection().Connected())
    return {};
  return "DB Type: " + factory->GetDBType() + "\r\n" +
         "Version: " + factory->GetConnection().ServerVersion();
}

} // namespace

std::string TDBConvertApp::GetSourceDBInfo() const {
  return DBInfo(FSourceDBFactory.get());
}

std::string TDBConvertApp::GetDestDBInfo() const {
  return DBInfo(FDestDBFactory);
}

std::string TDBConvertApp::GetSystemInfo() const {
  // Adds only the server versions of the connected sides, each on its own CR LF line after the
  // base info.
  std::string info = TConvertApp::GetSystemInfo();
  if (FSourceDBFactory && FSourceDBFactory->GetConnection().Connected())
    info += "\r\nSource DB Version: " + FSourceDBFactory->GetConnection().ServerVersion();
  if (FDestDBFactory && FDestDBFactory->GetConnection().Connected())
    info += "\r\nDest DB Version: " + FDestDBFactory->GetConnection().ServerVersion();
  return info;
}

TDBConvertApp& DBConvertApp() {
  // Same checks as ConvertApp, for TDBConvertApp.
  auto* app = TApp::HasInstance() ? dynamic_cast<TDBConvertApp*>(&App()) : nullptr;
  if (!app)
    throw Exception("TDBConvertApp not create.");
  return *app;
}
