// The SQLite logon option: the database file, its password and the Unicode
// flag; read from the command line (sqlite_database, sqlite_password,
// sqlite_unicode), a session file section or the key store.
#pragma once

#include "db/UDBLogonOption.h"

class TSqliteDBLogonOption : public TDBLogonOption {
public:
  // slot 1: the file must be set and exist.
  bool Validate() override;
  void LoadFromRegistry(const std::string& name) override;
  void SaveToRegistry(const std::string& name) override;
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  void LoadFromParams(const std::vector<std::string>& arguments) override;
  // ' sqlite_database="…" sqlite_password="…" sqlite_unicode="…"'.
  std::string GetCmdLineParams() override;
  void ReadFromConnection(TDBConnection& connection) override;
  void WriteToConnection(TDBConnection& connection) override;
  std::string GetDBType() override { return "Sqlite"; }
  // slot 15: options Direct "True", NativeDate "False".
  void InitConnection(TDBConnection& connection) override;
  // slot 17: the file path.
  std::string GetConnectionDescription(TDBConnection& connection) override;

  std::string Database;
};
