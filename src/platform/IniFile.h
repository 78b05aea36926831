// An INI file as a document: sections of name=value lines, names matched
// without regard to case. The file is read once; reads and edits work on
// the lines in memory, and Save writes them back. An edit changes only its
// own line: an existing key is replaced in place, a missing one is
// appended to its section, a missing section to the end; every other line
// (other sections, comments, blank lines) stays as it was, and so do the
// file's encoding and line breaks. Saving goes through a temporary file in
// the same folder and a rename, so a crash while saving leaves the old
// file whole.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/TextFile.h"

namespace platform {

class IniFile {
public:
  // An empty document that belongs to no file yet.
  IniFile() = default;
  // The document of a file; a file that does not exist reads empty.
  // Raises EInOutError when an existing file cannot be read.
  explicit IniFile(std::string fileName);
  virtual ~IniFile() = default;
  IniFile(const IniFile&) = default;
  IniFile& operator=(const IniFile&) = default;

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
  // The text after the first "=" exactly as written; none when missing.
  std::optional<std::string> ReadRaw(const std::string& section, const std::string& key) const;

  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  // "1" or "0".
  void WriteBool(const std::string& section, const std::string& key, bool value);

  // An empty section at the end, when there is none of that name.
  void AddSection(const std::string& section);
  std::vector<std::string> ReadSections() const;
  std::vector<std::string> ReadSectionKeys(const std::string& section) const;
  // The line of the file (from 1) that holds the key; 0 when it is missing.
  int KeyLine(const std::string& section, const std::string& key) const;
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;
  void EraseSection(const std::string& section);
  void DeleteKey(const std::string& section, const std::string& key);

  // An edit was made since the document was read or saved.
  bool Modified() const { return FModified; }
  // Writes the document to its file when it was edited or the file does
  // not exist yet. Raises EInOutError naming the file when it cannot.
  void Save();
  // Writes the document to another file, which it then belongs to.
  void SaveAs(const std::string& fileName);
  // The file is the user's alone (mode 0600) whenever it is written.
  void SetPrivate(bool value) { FPrivate = value; }

private:
  void Edited() { FModified = true; }
  std::string Text() const;

  std::string FFileName;
  std::vector<std::string> FLines;
  // How the file was written, kept when it is written again.
  TextEncoding FEncoding = TextEncoding::Utf8;
  std::string FLineBreak = "\r\n";
  bool FFinalLineBreak = true;
  bool FModified = false;
  bool FPrivate = false;
};

} // namespace platform
