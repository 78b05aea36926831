// The INI-file key store.
#include "platform/KeyStore.h"

#include <algorithm>
#include <filesystem>

#include "platform/Exception.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

namespace platform {
namespace {

// "\Software\\Tarnwick\" → "Software\Tarnwick".
std::string NormalizeKey(const std::string& key) {
  // Leading and repeated backslashes are dropped and trailing ones trimmed, so "\" and "" both
  // name the root.
  std::string out;
  for (const char c : key) {
    if (c == '\\' && (out.empty() || out.back() == '\\'))
      continue;
    out += c;
  }
  while (!out.empty() && out.back() == '\\')
    out.pop_back();
  return out;
}

std::string Escape(const std::string& text, bool isName) {
  std::string out;
  // Never mistaken for a section header or a comment.
  if (isName && !text.empty() && (text.front() == '[' || text.front() == ';'))
    out += '\\';
  for (const char c : text) {
    switch (c) {
    case '\\':
      out += "\\\\";
      break;
    // Line breaks are escaped so that a value stays on one line of the file.
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    // Names escape "=" so SeparatorOf does not split inside them; values keep it, since only the
    // first unescaped "=" separates.
    case '=':
      out += isName ? "\\=" : "=";
      break;
    default:
      out += c;
    }
  }
  return out;
}

std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the end is kept; "\n" and "\r" become line breaks, and a backslash
    // before any other character yields that character.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}

bool IsBelow(const std::string& key, const std::string& parent) {
  // An empty parent is the root, above every key; otherwise a backslash must follow the parent, so
  // "AB" is not below "A" while "a\B" is.
  return parent.empty() || (key.size() > parent.size() + 1 && key[parent.size()] == '\\' &&
                            SameText(key.substr(0, parent.size()), parent));
}

} // namespace

KeyStore::KeyStore() : KeyStore(DefaultFileName()) {}

KeyStore::KeyStore(std::string fileName) : FFileName(std::move(fileName)) {}

std::string KeyStore::DefaultFileName() {
  return IncludeTrailingPathDelimiter(ConfigFolder()) + "Kestrelmoor/registry.ini";
}

// Nothing is cached: each operation reads the file afresh, and edits go load, change, save.
IniFile KeyStore::Load() const {
  return IniFile(FFileName);
}

void KeyStore::Save(IniFile& ini) const {
  // Saved logons live here: the folder and the file are the user's alone.
  const std::filesystem::path path(FFileName);
  // The result is not checked; a folder that cannot be made shows up when Save fails.
  if (path.has_parent_path())
    ForcePrivateDirectory(path.parent_path().string());
  ini.SetPrivate(true);
  try {
    ini.Save();
  } catch (const EInOutError&) {
    // The message is replaced by one that names the key store file.
    throw EInOutError("Cannot write the key store \"" + FFileName + "\".");
  }
}

bool KeyStore::KeyExists(const std::string& key) const {
  const std::string normalized = NormalizeKey(key);
  const auto sections = Load().ReadSections();
  // For the root any section counts, since IsBelow with an empty parent is true.
  return std::any_of(sections.begin(), sections.end(), [&](const std::string& section) {
    return SameText(section, normalized) || IsBelow(section, normalized);
  });
}

void KeyStore::CreateKey(const std::string& key) {
  IniFile ini = Load();
  ini.AddSection(NormalizeKey(key));
  // An existing key is no edit, so the file is not written.
  if (ini.Modified())
    Save(ini);
}

bool KeyStore::DeleteKey(const std::string& key) {
  IniFile ini = Load();
  const std::string normalized = NormalizeKey(key);
  // The names are listed before erasing, and EraseSection finds each again by name, so the whole
  // subtree goes.
  for (const std::string& section : ini.ReadSections())
    if (SameText(section, normalized) || IsBelow(section, normalized))
      ini.EraseSection(section);
  if (!ini.Modified())
    return false;
  Save(ini);
  return true;
}

std::vector<std::string> KeyStore::GetKeyNames(const std::string& key) const {
  const std::string normalized = NormalizeKey(key);
  // With sections "A\B\C" and "A\D" and key "A", skip is 2 and the children are "B" and "D"; for
  // the root skip is 0.
  const size_t skip = normalized.empty() ? 0 : normalized.size() + 1;
  std::vector<std::string> names;
  for (const std::string& section : Load().ReadSections()) {
    if (!IsBelow(section, normalized))
      continue;
    const std::string child = section.substr(skip, section.find('\\', skip) - skip);
    // Children are unique without regard to case; the first spelling met is kept.
    if (std::none_of(names.begin(), names.end(),
                     [&](const std::string& name) { return SameText(name, child); }))
      names.push_back(child);
  }
  return names;
}

std::vector<std::string> KeyStore::GetValueNames(const std::string& key) const {
  std::vector<std::string> names;
  for (const std::string& name : Load().ReadSectionKeys(NormalizeKey(key)))
    names.push_back(Unescape(name));
  return names;
}

bool KeyStore::ValueExists(const std::string& key, const std::string& name) const {
  return ReadString(key, name).has_value();
}

std::optional<std::string> KeyStore::ReadString(const std::string& key,
                                                const std::string& name) const {
  // The raw text is used, neither trimmed nor unquoted, so blanks and quotes a value holds come
  // back as written.
  const auto text = Load().ReadRaw(NormalizeKey(key), Escape(name, true));
  if (!text)
    return std::nullopt;
  return Unescape(*text);
}

void KeyStore::WriteString(const std::string& key, const std::string& name,
                           const std::string& text) {
  IniFile ini = Load();
  const std::string section = NormalizeKey(key);
  // A value keeps the spelling of its name, as in a registry.
  std::string stored = Escape(name, true);
  // Reusing an existing spelling keeps "Path" as the name when "PATH" is written.
  for (const std::string& existing : ini.ReadSectionKeys(section))
    if (SameText(existing, stored))
      stored = existing;
  ini.WriteString(section, stored, Escape(text, false));
  // Save writes only when the line changed or the file does not exist yet.
  Save(ini);
}

bool KeyStore::DeleteValue(const std::string& key, const std::string& name) {
  IniFile ini = Load();
  // An absent value is no edit: the result is false and nothing is written.
  ini.DeleteKey(NormalizeKey(key), Escape(name, true));
  if (!ini.Modified())
    return false;
  Save(ini);
  return true;
}

} // namespace platform
