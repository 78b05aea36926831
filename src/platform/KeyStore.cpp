// The INI-file key store.
#include "platform/KeyStore.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/Exception.h"
#include "platform/Folders.h"
#include "platform/Text.h"

namespace platform {
namespace {

// "\Software\\Tarnwick\" → "Software\Tarnwick".
std::string NormalizeKey(const std::string& key) {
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
  if (isName && !text.empty() && text.front() == '[')
    out += '\\'; // never mistaken for a section header
  for (const char c : text) {
    switch (c) {
    case '\\':
      out += "\\\\";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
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
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}

// Position of the first "=" that is not escaped.
size_t FindSeparator(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\')
      ++i;
    else if (line[i] == '=')
      return i;
  }
  return std::string::npos;
}

} // namespace

KeyStore::KeyStore() : KeyStore(DefaultFileName()) {}

KeyStore::KeyStore(std::string fileName) : FFileName(std::move(fileName)) {}

std::string KeyStore::DefaultFileName() {
  return IncludeTrailingPathDelimiter(ConfigFolder()) + "Kestrelmoor/registry.ini";
}

std::vector<KeyStore::Section> KeyStore::Load() const {
  std::vector<Section> sections;
  std::ifstream in(FFileName, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      sections.push_back({line.substr(1, line.size() - 2), {}});
      continue;
    }
    const size_t separator = FindSeparator(line);
    if (sections.empty() || separator == std::string::npos)
      continue;
    sections.back().values.push_back(
        {Unescape(line.substr(0, separator)), Unescape(line.substr(separator + 1))});
  }
  return sections;
}

void KeyStore::Save(const std::vector<Section>& sections) const {
  std::ostringstream text;
  for (const Section& section : sections) {
    text << '[' << section.key << "]\n";
    for (const Value& value : section.values)
      text << Escape(value.name, true) << '=' << Escape(value.text, false) << '\n';
    text << '\n';
  }
  // Saved logons live here: the folder and the file are the user's alone.
  const std::filesystem::path path(FFileName);
  if (path.has_parent_path())
    ForcePrivateDirectory(path.parent_path().string());
  const std::string temporary = FFileName + ".tmp" + std::to_string(getpid());
  if (!WritePrivateFile(temporary, text.str())) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw EInOutError("Cannot write the key store \"" + FFileName + "\".");
  }
  std::error_code error;
  std::filesystem::rename(temporary, FFileName, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    throw EInOutError("Cannot write the key store \"" + FFileName + "\".");
  }
}

namespace {

template <typename Sections>
auto FindSection(Sections& sections, const std::string& key) {
  const std::string normalized = NormalizeKey(key);
  return std::find_if(sections.begin(), sections.end(),
                      [&](const auto& section) { return SameText(section.key, normalized); });
}

template <typename Values>
auto FindValue(Values& values, const std::string& name) {
  return std::find_if(values.begin(), values.end(),
                      [&](const auto& value) { return SameText(value.name, name); });
}

bool IsBelow(const std::string& key, const std::string& parent) {
  return parent.empty() || (key.size() > parent.size() + 1 && key[parent.size()] == '\\' &&
                            SameText(key.substr(0, parent.size()), parent));
}

} // namespace

bool KeyStore::KeyExists(const std::string& key) const {
  const auto sections = Load();
  const std::string normalized = NormalizeKey(key);
  return std::any_of(sections.begin(), sections.end(), [&](const Section& section) {
    return SameText(section.key, normalized) || IsBelow(section.key, normalized);
  });
}

void KeyStore::CreateKey(const std::string& key) {
  auto sections = Load();
  if (FindSection(sections, key) != sections.end())
    return;
  sections.push_back({NormalizeKey(key), {}});
  Save(sections);
}

bool KeyStore::DeleteKey(const std::string& key) {
  auto sections = Load();
  const std::string normalized = NormalizeKey(key);
  const auto removed = std::erase_if(sections, [&](const Section& section) {
    return SameText(section.key, normalized) || IsBelow(section.key, normalized);
  });
  if (removed == 0)
    return false;
  Save(sections);
  return true;
}

std::vector<std::string> KeyStore::GetKeyNames(const std::string& key) const {
  const std::string normalized = NormalizeKey(key);
  const size_t skip = normalized.empty() ? 0 : normalized.size() + 1;
  std::vector<std::string> names;
  for (const Section& section : Load()) {
    if (!IsBelow(section.key, normalized))
      continue;
    const std::string child = section.key.substr(skip, section.key.find('\\', skip) - skip);
    if (std::none_of(names.begin(), names.end(),
                     [&](const std::string& name) { return SameText(name, child); }))
      names.push_back(child);
  }
  return names;
}

std::vector<std::string> KeyStore::GetValueNames(const std::string& key) const {
  std::vector<std::string> names;
  const auto sections = Load();
  if (const auto section = FindSection(sections, key); section != sections.end())
    for (const Value& value : section->values)
      names.push_back(value.name);
  return names;
}

bool KeyStore::ValueExists(const std::string& key, const std::string& name) const {
  return ReadString(key, name).has_value();
}

std::optional<std::string> KeyStore::ReadString(const std::string& key,
                                                const std::string& name) const {
  const auto sections = Load();
  const auto section = FindSection(sections, key);
  if (section == sections.end())
    return std::nullopt;
  const auto value = FindValue(section->values, name);
  if (value == section->values.end())
    return std::nullopt;
  return value->text;
}

void KeyStore::WriteString(const std::string& key, const std::string& name,
                           const std::string& text) {
  auto sections = Load();
  auto section = FindSection(sections, key);
  if (section == sections.end()) {
    sections.push_back({NormalizeKey(key), {}});
    section = std::prev(sections.end());
  }
  if (auto value = FindValue(section->values, name); value != section->values.end())
    value->text = text;
  else
    section->values.push_back({name, text});
  Save(sections);
}

bool KeyStore::DeleteValue(const std::string& key, const std::string& name) {
  auto sections = Load();
  const auto section = FindSection(sections, key);
  if (section == sections.end())
    return false;
  const auto value = FindValue(section->values, name);
  if (value == section->values.end())
    return false;
  section->values.erase(value);
  Save(sections);
  return true;
}

} // namespace platform
