// Database object factory.
#include "db/UDBObjectFactory.h"

#include "convert/URttiUtil.h"
#include "db/UDBDictionary.h"
#include "db/UDBHelper.h"
#include "db/UUniSqlExecutor.h"

// The initializers run in member order, so FDBType is moved in before the logon is built from it.
// The body then needs that logon's connection: its provider name, not dbType, picks the dictionary
// class. The new dictionary has no connection yet, so it gets one here, before anything can query
// it.
TDBObjectFactory::TDBObjectFactory(std::string dbType)
    : FDBType(std::move(dbType)), FLogon(std::make_unique<TDBLogon>(FDBType)) {
  FDictionary = NewDictionary(GetConnection().ProviderName());
  FDictionary->SetConnection(&GetConnection());
  FSqlExecutor = std::make_unique<TUniSqlExecutor>(&GetConnection());
}

TDBObjectFactory::~TDBObjectFactory() = default;

std::unique_ptr<TDBHelper> TDBObjectFactory::NewDBHelper(const std::string& dbType) {
  // Each New* joins the type and a suffix into a qualified class name, then has TRttiUtil create
  // the object as the named base class.
  return TRttiUtil::CreateObjectAs<TDBHelper>(TRttiUtil::DBQualifiedName(dbType, "DBHelper"),
                                              "TDBHelper");
}

std::unique_ptr<TDBDictionary> TDBObjectFactory::NewDictionary(const std::string& dbType) {
  return TRttiUtil::CreateObjectAs<TDBDictionary>(
      TRttiUtil::DBQualifiedName(dbType, "DBDictionary"), "TDBDictionary");
}

std::unique_ptr<TLogonOption> TDBObjectFactory::NewLogonOption(const std::string& dbType) {
  return TRttiUtil::CreateObjectAs<TLogonOption>(
      TRttiUtil::DBQualifiedName(dbType, "DBLogonOption"), "TLogonOption");
}
