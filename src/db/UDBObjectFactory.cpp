// Database object factory.
#include "db/UDBObjectFactory.h"

TDBObjectFactory::TDBObjectFactory(std::string dbType)
    : FDBType(std::move(dbType)), FLogon(std::make_unique<TDBLogon>(FDBType)) {}
