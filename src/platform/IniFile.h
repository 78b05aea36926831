// INI files as the platform reads and writes them: sections of name=value
// lines, names matched without regard to case. Each write goes straight to
// the file and changes only its own line: an existing key is replaced in
// place, a missing one is appended to its section, a missing section to
// the file; every other line (other sections, comments) stays as it was.
#pragma once

#include <string>
#include <vector>

namespace platform {

class IniFile {
public:
  explicit IniFile(std::string fileName) : FFileName(std::move(fileName)) {}
  virtual ~IniFile() = default;

  const std::string& FileName() const { return FFileName; }

  // The value (blanks around it removed, one pair of enclosing quotes
  // dropped); defaultValue when the section or key is missing.
  virtual std::string ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const;
  // A decimal integer; defaultValue when missing or not a number.
  int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
  // "0" and "False" are false, other numbers and "True" true (any case);
  // defaultValue when missing or unreadable.
  bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

  // Raises EInOutError naming the file when it cannot be written.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  // "1" or "0".
  void WriteBool(const std::string& section, const std::string& key, bool value);

  std::vector<std::string> ReadSections() const;
  std::vector<std::string> ReadSectionKeys(const std::string& section) const;
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;
  void EraseSection(const std::string& section);
  void DeleteKey(const std::string& section, const std::string& key);

private:
  std::vector<std::string> Lines() const;
  void Save(const std::vector<std::string>& lines) const;

  std::string FFileName;
};

} // namespace platform
