// INI documents.
#include "platform/IniFile.h"

#include <filesystem>
#include <optional>

#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace platform {
namespace {

// The section name of a "[name]" line.
std::optional<std::string> SectionOf(const std::string& line) {
  // Blanks inside the brackets are trimmed and text after ']' is ignored: "[ Main ] ; x" names
  // "Main", while "[abc" without ']' is no section.
  const std::string trimmed = Trim(line);
  if (trimmed.size() < 2 || trimmed.front() != '[')
    return std::nullopt;
  const size_t close = trimmed.find(']');
  if (close == std::string::npos)
    return std::nullopt;
  return Trim(trimmed.substr(1, close - 1));
}

// The "=" between key and value: the first one that no backslash escapes
// (a key may carry "\=", as the key store writes it).
size_t SeparatorOf(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    // A backslash skips the character after it, so in "a\=b=c" the separator is the second "=".
    if (line[i] == '\\')
      ++i;
    else if (line[i] == '=')
      return i;
  }
  return std::string::npos;
}

// The key of a "key=value" line; nothing for comments and other lines.
std::optional<std::string> KeyOf(const std::string& line) {
  const std::string trimmed = TrimLeft(line);
  if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '[')
    return std::nullopt;
  // The separator is searched in the untrimmed line so that its index fits the substr below.
  const size_t equals = SeparatorOf(line);
  if (equals == std::string::npos)
    return std::nullopt;
  return Trim(line.substr(0, equals));
}

// The line of a key and its value. A key that ends in an unpaired
// backslash would escape the "=" and leave a line that reads as no key: a
// blank keeps them apart (the key is read trimmed).
std::string EntryOf(const std::string& key, const std::string& value) {
  size_t backslashes = 0;
  while (backslashes < key.size() && key[key.size() - 1 - backslashes] == '\\')
    ++backslashes;
  return key + (backslashes % 2 ? " =" : "=") + value;
}

// Called only for lines FindKey accepted, so a separator is always present.
std::string RawValueOf(const std::string& line) {
  return line.substr(SeparatorOf(line) + 1);
}

std::string ValueOf(const std::string& line) {
  // Quotes are dropped only when both ends carry the same one; a value that opens with a double
  // quote and closes with a single one stays whole.
  std::string value = Trim(RawValueOf(line));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

// The lines [first, last) of a section's body; first = npos when missing.
struct SectionRange {
  size_t header = std::string::npos;
  // end is the index of the next section header or the line count; the body runs from header + 1
  // to end.
  size_t end = 0;
};

// Only the first section of the name counts; a later duplicate is never read, edited or erased.
// With lines "[A]", "k=1", "[B]" and section "A", header is 0 and end 2.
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

IniFile::IniFile(std::string fileName) : FFileName(std::move(fileName)) {
  std::error_code error;
  // A missing file, or one whose existence cannot be checked, leaves the document empty with
  // UTF-8, CRLF and a final break as the style it is written in.
  if (!std::filesystem::exists(FFileName, error))
    return;
  const std::string bytes = ReadFileBytes(FFileName);
  FEncoding = DetectTextEncoding(bytes);
  const std::string text = DecodeTextBytes(bytes);
  FLines = SplitLines(text);
  // The first line break decides the style: "\r\n", a lone "\r" or a lone "\n".
  if (const size_t at = text.find_first_of("\r\n"); at != std::string::npos)
    FLineBreak = text.compare(at, 2, "\r\n") == 0 ? "\r\n" : text.substr(at, 1);
  FFinalLineBreak = text.empty() || text.back() == '\r' || text.back() == '\n';
}

std::string IniFile::Text() const {
  std::string text;
  for (size_t i = 0; i < FLines.size(); ++i) {
    text += FLines[i];
    // The last line gets a break only when the file ended with one, so a file without a final
    // break is written back without it.
    if (i + 1 < FLines.size() || FFinalLineBreak)
      text += FLineBreak;
  }
  return text;
}

void IniFile::Save() {
  std::error_code error;
  // An unedited document is not rewritten, but one whose file does not exist yet is written even
  // when empty.
  if (!FModified && std::filesystem::exists(FFileName, error))
    return;
  ReplaceFile(FFileName, EncodeText(Text(), FEncoding), FPrivate);
  // Cleared only after ReplaceFile returns, so a failed write leaves the document modified.
  FModified = false;
}

void IniFile::SaveAs(const std::string& fileName) {
  FFileName = fileName;
  FModified = true;
  Save();
}

std::optional<std::string> IniFile::ReadRaw(const std::string& section,
                                            const std::string& key) const {
  const size_t at = FindKey(FLines, FindSection(FLines, section), key);
  if (at == std::string::npos)
    return std::nullopt;
  return RawValueOf(FLines[at]);
}

int IniFile::KeyLine(const std::string& section, const std::string& key) const {
  const size_t at = FindKey(FLines, FindSection(FLines, section), key);
  // Lines count from 1 so that 0 can mean missing.
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  const size_t at = FindKey(FLines, FindSection(FLines, section), key);
  return at == std::string::npos ? defaultValue : ValueOf(FLines[at]);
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
  // Any number but zero is true, so "2" reads true; text that is neither word nor number gives
  // defaultValue.
  return TryStrToInt(text).value_or(defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  const SectionRange range = FindSection(FLines, section);
  const std::string entry = EntryOf(key, value);
  if (range.header == std::string::npos) {
    // AddSection appends the header at the end, so the entry pushed right after falls inside the
    // new section.
    AddSection(section);
    FLines.push_back(entry);
  } else if (const size_t at = FindKey(FLines, range, key); at != std::string::npos) {
    // An identical line is no edit, so Modified stays false and Save writes nothing.
    if (FLines[at] == entry)
      return;
    FLines[at] = entry;
  } else {
    // After the section's last non-empty line.
    size_t insert = range.end;
    // Trailing blank lines stay before the next section: for "[A]", "x=1", "", "[B]" end is 3 and
    // the entry goes in at 2.
    while (insert > range.header + 1 && Trim(FLines[insert - 1]).empty())
      --insert;
    FLines.insert(FLines.begin() + static_cast<long>(insert), entry);
  }
  Edited();
}

void IniFile::AddSection(const std::string& section) {
  if (SectionExists(section))
    return;
  // A blank line separates the new header from earlier content that does not already end in one.
  if (!FLines.empty() && !Trim(FLines.back()).empty())
    FLines.push_back("");
  FLines.push_back("[" + section + "]");
  Edited();
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

std::vector<std::string> IniFile::ReadSections() const {
  std::vector<std::string> sections;
  // A section name that occurs twice is listed twice, in file order.
  for (const auto& line : FLines)
    if (const auto name = SectionOf(line))
      sections.push_back(*name);
  return sections;
}

std::vector<std::string> IniFile::ReadSectionKeys(const std::string& section) const {
  const SectionRange range = FindSection(FLines, section);
  std::vector<std::string> keys;
  // Keys come only from the first section of that name.
  if (range.header != std::string::npos)
    for (size_t i = range.header + 1; i < range.end; ++i)
      if (const auto key = KeyOf(FLines[i]))
        keys.push_back(*key);
  return keys;
}

bool IniFile::SectionExists(const std::string& section) const {
  return FindSection(FLines, section).header != std::string::npos;
}

bool IniFile::ValueExists(const std::string& section, const std::string& key) const {
  return FindKey(FLines, FindSection(FLines, section), key) != std::string::npos;
}

void IniFile::EraseSection(const std::string& section) {
  const SectionRange range = FindSection(FLines, section);
  if (range.header == std::string::npos)
    return;
  // Removes the header and every line up to the next header, comments and blank lines included.
  FLines.erase(FLines.begin() + static_cast<long>(range.header),
               FLines.begin() + static_cast<long>(range.end));
  Edited();
}

void IniFile::DeleteKey(const std::string& section, const std::string& key) {
  const size_t at = FindKey(FLines, FindSection(FLines, section), key);
  if (at == std::string::npos)
    return;
  // Only the first matching key line is removed.
  FLines.erase(FLines.begin() + static_cast<long>(at));
  Edited();
}

} // namespace platform
