// The destination database as the main window's logon and logoff see it.
#pragma once

class TDBLogon;
class TDBObjectFactory;

class TDBFacade {
public:
  // The factory is not owned.
  explicit TDBFacade(TDBObjectFactory& factory) : FFactory(factory) {}

  bool Connected() const;
  // Closes the connection; true when it is closed afterwards.
  bool Disconnect();
  TDBLogon& Logon() const;
  TDBObjectFactory& Factory() const { return FFactory; }

private:
  TDBObjectFactory& FFactory;
};
