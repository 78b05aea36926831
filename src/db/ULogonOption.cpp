// Logon option base.
#include "db/ULogonOption.h"

#include "platform/KeyStore.h"

namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t pos = text.find(from); pos != std::string::npos;
       pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
  return text;
}

} // namespace

std::string TLogonOption::GetRegistryKey() {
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
  return ReplaceAll(name, "\\", "//");
}

std::string TLogonOption::DecodeKeyName(const std::string& name) {
  return ReplaceAll(ReplaceAll(name, "_$slash$_", "\\"), "//", "\\");
}
