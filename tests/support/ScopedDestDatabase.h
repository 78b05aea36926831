// Points the process-wide destination stores at a test's database for the
// lifetime of the object, as the application object does at start-up.
#pragma once

#include "db/UDBConvertGlobalStore.h"
#include "db/UDBGlobalStore.h"
#include "db/UDBConvertObjectFactory.h"
#include "db/UDBObjectFactory.h"

namespace testsupport {

class ScopedDestDatabase {
public:
  explicit ScopedDestDatabase(TDBObjectFactory& factory)
      : FOldFactory(DestDBObjectFactory), FOldConvertFactory(DestDBConvertObjectFactory) {
    FConvertFactory.SetConnection(&factory.GetConnection());
    DestDBObjectFactory = &factory;
    DestDBConvertObjectFactory = &FConvertFactory;
  }
  ~ScopedDestDatabase() {
    DestDBObjectFactory = FOldFactory;
    DestDBConvertObjectFactory = FOldConvertFactory;
  }
  ScopedDestDatabase(const ScopedDestDatabase&) = delete;
  ScopedDestDatabase& operator=(const ScopedDestDatabase&) = delete;

private:
  TDBObjectFactory* FOldFactory;
  TDBConvertObjectFactory* FOldConvertFactory;
  TDBConvertObjectFactory FConvertFactory;
};

} // namespace testsupport
