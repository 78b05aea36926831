// Logon option base.
#include "db/ULogonOption.h"

#include "platform/KeyStore.h"
#include "platform/UStringUtil.h"

std::string TLogonOption::GetRegistryKey() {
  // Every saved connection is a sub-key under this key, and the key is built from the database
  // type.
  return "Software\\Tarnwick\\" + GetDBType() + "List";
}

bool TLogonOption::Validate() {
  ValidationMessage.clear();
  return true;
}

std::vector<std::string> TLogonOption::GetSavedNames() {
  std::vector<std::string> names;
  for (const std::string& key : platform::KeyStore().GetKeyNames(GetRegistryKey()))
    if (key != "LastTime")
      names.push_back(DecodeKeyName(key));
  return names;
}

void TLogonOption::SaveLastServer(const std::string& role, const std::string& description) {
  platform::KeyStore().WriteString(GetRegistryKey(), "Last" + role + "Server", description);
}

std::string TLogonOption::EncodeKeyName(const std::string& name) {
  std::string text = name;
  // Example: "srv\inst" becomes "srv//inst", and DecodeKeyName turns it back into "srv\inst".
  ReplaceAll(text, "\\", "//");
  return text;
}

std::string TLogonOption::DecodeKeyName(const std::string& name) {
  std::string text = name;
  // "_$slash$_" is also read as "\", although EncodeKeyName never writes it.
  ReplaceAll(text, "_$slash$_", "\\");
  ReplaceAll(text, "//", "\\");
  return text;
}
