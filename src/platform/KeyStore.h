// The user's key store, standing in for the current user's registry: keys
// are paths such as "Software\Tarnwick\Kestrelmoor" (separator "\", no
// regard to case), each holding named text values and sub-keys.
//
// The store is one INI file, a section per key, kept by the INI document:
//   [Software\Tarnwick\Kestrelmoor]
//   NotShowLaunch=-1
// Values escape "\" as "\\" and line breaks as "\n" / "\r"; names also
// escape "=". Every change is written at once (to a temporary file that
// replaces the old one), and every read sees the file as it is, so two
// stores on one file agree.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/IniFile.h"

namespace platform {

class KeyStore {
public:
  // The user's store: ConfigFolder()/Kestrelmoor/registry.ini.
  KeyStore();
  explicit KeyStore(std::string fileName);

  static std::string DefaultFileName();
  const std::string& FileName() const { return FFileName; }

  bool KeyExists(const std::string& key) const;
  void CreateKey(const std::string& key);
  // Deletes the key with its values and all its sub-keys.
  bool DeleteKey(const std::string& key);
  // Names of the direct sub-keys, in the order they were created.
  std::vector<std::string> GetKeyNames(const std::string& key) const;
  std::vector<std::string> GetValueNames(const std::string& key) const;

  bool ValueExists(const std::string& key, const std::string& name) const;
  std::optional<std::string> ReadString(const std::string& key, const std::string& name) const;
  // Creates the key when it is missing.
  void WriteString(const std::string& key, const std::string& name, const std::string& value);
  bool DeleteValue(const std::string& key, const std::string& name);

private:
  IniFile Load() const;
  void Save(IniFile& ini) const;

  std::string FFileName;
};

} // namespace platform
