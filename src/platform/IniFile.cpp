// INI file reading and in-place writing.
#include "platform/IniFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace platform {
namespace {

// The section name of a "[name]" line.
std::optional<std::string> SectionOf(const std::string& line) {
  const std::string trimmed = Trim(line);
  if (trimmed.size() < 2 || trimmed.front() != '[')
    return std::nullopt;
  const size_t close = trimmed.find(']');
  if (close == std::string::npos)
    return std::nullopt;
  return Trim(trimmed.substr(1, close - 1));
}

// The key of a "key=value" line; nothing for comments and other lines.
std::optional<std::string> KeyOf(const std::string& line) {
  const std::string trimmed = TrimLeft(line);
  if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '[')
    return std::nullopt;
  const size_t equals = line.find('=');
  if (equals == std::string::npos)
    return std::nullopt;
  return Trim(line.substr(0, equals));
}

std::string ValueOf(const std::string& line) {
  std::string value = Trim(line.substr(line.find('=') + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

// The lines [first, last) of a section's body; first = npos when missing.
struct SectionRange {
  size_t header = std::string::npos;
  size_t end = 0;
};

SectionRange FindSection(const std::vector<std::string>& lines, const std::string& section) {
  SectionRange range;
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionOf(lines[i]);
    if (!name)
      continue;
    if (range.header != std::string::npos) {
      range.end = i;
      return range;
    }
    if (SameText(*name, section))
      range.header = i;
  }
  range.end = lines.size();
  return range;
}

// The line of a key inside a section; npos when missing.
size_t FindKey(const std::vector<std::string>& lines, const SectionRange& range,
               const std::string& key) {
  if (range.header == std::string::npos)
    return std::string::npos;
  for (size_t i = range.header + 1; i < range.end; ++i)
    if (const auto name = KeyOf(lines[i]); name && SameText(*name, key))
      return i;
  return std::string::npos;
}

} // namespace

std::vector<std::string> IniFile::Lines() const {
  std::ifstream probe(FFileName, std::ios::binary);
  if (!probe)
    return {};
  probe.close();
  return SplitLines(DecodeTextBytes(ReadFileBytes(FFileName)));
}

void IniFile::Save(const std::vector<std::string>& lines) const {
  std::string text;
  for (const auto& line : lines)
    text += line + "\r\n";
  std::ofstream out(FFileName, std::ios::binary | std::ios::trunc);
  out << text;
  out.flush();
  if (!out)
    throw EInOutError("Cannot write the file \"" + FFileName + "\". " + std::strerror(errno));
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  const auto lines = Lines();
  const size_t at = FindKey(lines, FindSection(lines, section), key);
  return at == std::string::npos ? defaultValue : ValueOf(lines[at]);
}

int IniFile::ReadInteger(const std::string& section, const std::string& key,
                         int defaultValue) const {
  return TryStrToInt(ReadString(section, key, "")).value_or(defaultValue);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key,
                       bool defaultValue) const {
  const std::string text = ReadString(section, key, "");
  if (SameText(text, "true"))
    return true;
  if (SameText(text, "false"))
    return false;
  return TryStrToInt(text).value_or(defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  auto lines = Lines();
  const SectionRange range = FindSection(lines, section);
  const std::string entry = key + "=" + value;
  if (range.header == std::string::npos) {
    if (!lines.empty() && !Trim(lines.back()).empty())
      lines.push_back("");
    lines.push_back("[" + section + "]");
    lines.push_back(entry);
  } else if (const size_t at = FindKey(lines, range, key); at != std::string::npos) {
    lines[at] = entry;
  } else {
    // After the section's last non-empty line.
    size_t insert = range.end;
    while (insert > range.header + 1 && Trim(lines[insert - 1]).empty())
      --insert;
    lines.insert(lines.begin() + static_cast<long>(insert), entry);
  }
  Save(lines);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

std::vector<std::string> IniFile::ReadSections() const {
  std::vector<std::string> sections;
  for (const auto& line : Lines())
    if (const auto name = SectionOf(line))
      sections.push_back(*name);
  return sections;
}

std::vector<std::string> IniFile::ReadSectionKeys(const std::string& section) const {
  const auto lines = Lines();
  const SectionRange range = FindSection(lines, section);
  std::vector<std::string> keys;
  if (range.header != std::string::npos)
    for (size_t i = range.header + 1; i < range.end; ++i)
      if (const auto key = KeyOf(lines[i]))
        keys.push_back(*key);
  return keys;
}

bool IniFile::SectionExists(const std::string& section) const {
  return FindSection(Lines(), section).header != std::string::npos;
}

bool IniFile::ValueExists(const std::string& section, const std::string& key) const {
  const auto lines = Lines();
  return FindKey(lines, FindSection(lines, section), key) != std::string::npos;
}

void IniFile::EraseSection(const std::string& section) {
  auto lines = Lines();
  const SectionRange range = FindSection(lines, section);
  if (range.header == std::string::npos)
    return;
  lines.erase(lines.begin() + static_cast<long>(range.header),
              lines.begin() + static_cast<long>(range.end));
  Save(lines);
}

void IniFile::DeleteKey(const std::string& section, const std::string& key) {
  auto lines = Lines();
  const size_t at = FindKey(lines, FindSection(lines, section), key);
  if (at == std::string::npos)
    return;
  lines.erase(lines.begin() + static_cast<long>(at));
  Save(lines);
}

} // namespace platform
