// Unit start-up order.
#include "app/UUnits.h"

#include "app/UDebugHelper.h"
#include "app/ULogUserInterface.h"
#include "db/USqliteConvertClassInit.h"
#include "db/USqliteDBClassInit.h"

namespace {

TLogUserInterface logUserInterface;

} // namespace

void InitializeUnits() {
  TDebugHelper::Initialize();
  platform::SetUserInterface(&logUserInterface);
  SqliteDBClassInit();
  SqliteConvertClassInit();
}

void FinalizeUnits() {
  if (&platform::CurrentUserInterface() == &logUserInterface)
    platform::SetUserInterface(nullptr);
  TDebugHelper::Finalize();
}
