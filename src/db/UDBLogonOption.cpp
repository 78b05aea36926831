// Database logon option.
#include "db/UDBLogonOption.h"

#include "convert/UMyIniFile.h"
#include "db/UDBConnection.h"
#include "db/UPasswordScrambler.h"
#include "platform/KeyStore.h"

namespace {

bool ReadBoolValue(const platform::KeyStore& store, const std::string& key,
                   const std::string& name) {
  bool value = false;
  const auto text = store.ReadString(key, name);
  // A missing value, a text that is no Boolean and a false Boolean all read as false.
  return text && TryTextToBool(*text, value) && value;
}

std::string BoolText(bool value) {
  return value ? "1" : "0";
}

std::string UnicodeText(bool value) {
  return value ? "True" : "False";
}

} // namespace

std::string TDBLogonOption::GetConnectionKey(const std::string& name) {
  return GetRegistryKey() + "\\" + EncodeKeyName(name);
}

void TDBLogonOption::LoadFromRegistry(const std::string& name) {
  const platform::KeyStore store;
  const std::string key = GetConnectionKey(name);
  SavePassword = ReadBoolValue(store, key, "Save Password");
  PasswordEncrypted = ReadBoolValue(store, key, "PasswordEncrypted");
  const std::string stored = store.ReadString(key, "Password").value_or("");
  // The text is unscrambled only when the flag says it was scrambled and it is not empty;
  // otherwise the stored text is used as it stands.
  Password = PasswordEncrypted && !stored.empty() ? UnscramblePassword(stored) : stored;
  // The flag is stored back as "True" or "False", e.g. a stored "-1" becomes "True".
  UseUnicode = UnicodeText(ReadBoolValue(store, key, "UseUnicode"));
  UseSSH = ReadBoolValue(store, key, "UseSSH");
}

void TDBLogonOption::SaveToRegistry(const std::string& name) {
  platform::KeyStore store;
  const std::string key = GetConnectionKey(name);
  store.WriteString(key, "Save Password", BoolText(SavePassword));
  // The flag is always written as "1" because any saved password is scrambled. When SavePassword
  // is off, an empty text overwrites a password saved earlier.
  store.WriteString(key, "PasswordEncrypted", BoolText(true));
  store.WriteString(key, "Password",
                    SavePassword && !Password.empty() ? ScramblePassword(Password) : "");
  bool unicode = false;
  // A UseUnicode text that is no Boolean is saved as "0".
  store.WriteString(key, "UseUnicode", BoolText(TryTextToBool(UseUnicode, unicode) && unicode));
  store.WriteString(key, "UseSSH", BoolText(UseSSH));
}

void TDBLogonOption::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  SavePassword = ini.ReadBool(section, "SavePassword", false);
  PasswordEncrypted = ini.ReadBool(section, "PasswordEncrypted", false);
  const std::string stored = ini.ReadString(section, "Password", "");
  Password = PasswordEncrypted && !stored.empty() ? UnscramblePassword(stored) : stored;
  UseUnicode = UnicodeText(ini.ReadBool(section, "UseUnicode", false));
  UseSSH = ini.ReadBool(section, "UseSSH", false);
}

void TDBLogonOption::SaveToIni(platform::IniFile& ini, const std::string& section) {
  ini.WriteBool(section, "SavePassword", SavePassword);
  ini.WriteBool(section, "PasswordEncrypted", true);
  // Unlike SaveToRegistry, the file keeps the scrambled password whatever SavePassword says, and
  // it also records the database type.
  ini.WriteString(section, "Password", Password.empty() ? "" : ScramblePassword(Password));
  bool unicode = false;
  ini.WriteBool(section, "UseUnicode", TryTextToBool(UseUnicode, unicode) && unicode);
  ini.WriteBool(section, "UseSSH", UseSSH);
  ini.WriteString(section, "DBType", GetDBType());
}

std::string TDBLogonOption::GetDescription() {
  // UseUnicode is appended as its raw text, not converted as UseSSH is.
  return "DBType: " + GetDBType() + ", UseSSH: " + (UseSSH ? "-1" : "0") +
         ", UseUnicode: " + UseUnicode;
}
