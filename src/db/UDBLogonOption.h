// The logon option of a database: password keys, the Unicode flag and the
// SSH flag, kept in session files and in the key store.
#pragma once

#include "db/ULogonOption.h"

class TDBLogonOption : public TLogonOption {
public:
  void LoadFromRegistry(const std::string& name) override;
  void SaveToRegistry(const std::string& name) override;
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  // "DBType: %s, UseSSH: %s, UseUnicode: %s" (the SSH flag as "-1" or "0").
  std::string GetDescription() override;

  // The key of a saved connection of that name.
  std::string GetConnectionKey(const std::string& name);

  std::string UseUnicode = "False"; // "True" or "False"
  // Kept for server databases; an SQLite file never goes through a tunnel.
  bool UseSSH = false;
};
