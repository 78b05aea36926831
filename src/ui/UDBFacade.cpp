// Destination database of the main window.
#include "ui/UDBFacade.h"

#include "db/UDBLogon.h"
#include "db/UDBObjectFactory.h"

bool TDBFacade::Connected() const {
  return FFactory.GetConnection().Connected();
}

bool TDBFacade::Disconnect() {
  FFactory.GetLogon().Logoff();
  // Success is judged by reading the connection state again after logoff.
  return !Connected();
}

TDBLogon& TDBFacade::Logon() const {
  return FFactory.GetLogon();
}
