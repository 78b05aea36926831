// What a logon needs to open a connection, and where it is kept: a section
// of a session file, the user's key store (one sub-key per saved
// connection) and the command line.
#pragma once

#include <string>
#include <vector>

#include "platform/IniFile.h"
#include "platform/Object.h"

class TDBConnection;

class TLogonOption : public TObject {
public:
  // Virtual operations, in slot order.
  // slot 0: "Software\Tarnwick\" + database type + "List".
  virtual std::string GetRegistryKey();
  // slot 1: true when the option can be used; else false with
  // ValidationMessage set.
  virtual bool Validate();
  // slot 2, 3: the saved connection of that name (its description).
  virtual void LoadFromRegistry(const std::string& name) = 0;
  virtual void SaveToRegistry(const std::string& name) = 0;
  // slot 4, 5: the keys of one section of an INI-style file.
  virtual void LoadFromIni(const platform::IniFile& ini, const std::string& section) = 0;
  virtual void SaveToIni(platform::IniFile& ini, const std::string& section) = 0;
  // slot 6
  virtual std::string GetDBTypeName() { return GetDBType(); }
  // slot 7: name=value arguments of the command line.
  virtual void LoadFromParams(const std::vector<std::string>& arguments) = 0;
  // slot 8: the logon as command-line arguments.
  virtual std::string GetCmdLineParams() = 0;
  // slot 9
  virtual std::string GetDescription() = 0;
  // slot 10, 11
  virtual void ReadFromConnection(TDBConnection& connection) = 0;
  virtual void WriteToConnection(TDBConnection& connection) = 0;
  // slot 12
  virtual std::string GetDBType() = 0;
  // slot 13, 14: the connection's settings (and, for server databases, the
  // SSH tunnel's, which this build does not have).
  virtual void ReadFrom(TDBConnection& connection) { ReadFromConnection(connection); }
  virtual void ApplyTo(TDBConnection& connection) { WriteToConnection(connection); }
  // slot 15: provider options set once when the connection is made.
  virtual void InitConnection(TDBConnection& /*connection*/) {}
  // slot 16
  virtual void AfterConnect(TDBConnection& /*connection*/) {}
  // slot 17: what identifies the connection to the user.
  virtual std::string GetConnectionDescription(TDBConnection& connection) = 0;

  // The saved connections of the key store, by description.
  std::vector<std::string> GetSavedNames();
  // Remembers the description as the last connection of a role (empty when
  // there is only the destination database).
  void SaveLastServer(const std::string& role, const std::string& description);

  // A saved connection's key-store name: every "\" written as "//"; and back
  // ("//" and "_$slash$_" become "\").
  static std::string EncodeKeyName(const std::string& name);
  static std::string DecodeKeyName(const std::string& name);

  std::string Password;
  bool SavePassword = false;
  bool PasswordEncrypted = false;
  std::string ValidationMessage;
};
