/*
 * Checks the INI reader and writer: reads ignore case in section and key names and strip blanks
 * and enclosing quotes, and writes replace only the line they touch. Save rewrites the file only
 * when the document changed. It keeps the original's encoding, byte-order mark, line breaks and
 * permission bits, and replaces the old file with a new one. KeyLine reports where a key stands,
 * and a failed write raises an exception naming the file.
 */
#include "platform/IniFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/FuzzRegression.h"
#include "support/TempFolder.h"

using platform::IniFile;
using testsupport::ReadFile;
using testsupport::TempFolder;

// A write to an existing key replaces its line, with the key spelled as the write gives it. A new
// key goes after the section's last key line, before the blank line. A new section is appended
// after a blank line, and comments and unknown keys are kept.
TEST(IniFile, WritesChangeOnlyTheirOwnLine) {
  TempFolder folder;
  const std::string file = folder.WriteFile("s.rif", "; a comment\r\n"
                                                     "[Other]\r\n"
                                                     "keep=me\r\n"
                                                     "\r\n"
                                                     "[Load]\r\n"
                                                     "DestTable=old\r\n"
                                                     "Unknown=stays\r\n");
  IniFile ini(file);
  ini.WriteString("load", "desttable", "birds");
  ini.WriteString("Load", "LoadType", "1");
  ini.WriteString("Other", "added", "x");
  ini.WriteString("New", "k", "v");
  ini.Save();
  EXPECT_EQ(ReadFile(file), "; a comment\r\n"
                            "[Other]\r\n"
                            "keep=me\r\n"
                            "added=x\r\n"
                            "\r\n"
                            "[Load]\r\n"
                            "desttable=birds\r\n"
                            "Unknown=stays\r\n"
                            "LoadType=1\r\n"
                            "\r\n"
                            "[New]\r\n"
                            "k=v\r\n");
}

// One pair of enclosing quotes and the blanks around name and value are stripped, and the value
// runs from the first '=' to the line end. An unparsable number gives the default. Names come back
// in the file's own case and order.
TEST(IniFile, ReadingIgnoresCaseBlanksAndEnclosingQuotes) {
  TempFolder folder;
  const std::string file = folder.WriteFile("s.ini", "[Load]\nName = \"quoted value\" \n"
                                                     "Count=12\nFlag=0\nBad=x1\n"
                                                     "Path=/a=b\n");
  const IniFile ini(file);
  EXPECT_EQ(ini.ReadString("LOAD", "name", ""), "quoted value");
  EXPECT_EQ(ini.ReadString("Load", "Path", ""), "/a=b");
  EXPECT_EQ(ini.ReadString("Load", "Missing", "default"), "default");
  EXPECT_EQ(ini.ReadString("Nowhere", "Name", "d"), "d");
  EXPECT_EQ(ini.ReadInteger("Load", "Count", 0), 12);
  EXPECT_EQ(ini.ReadInteger("Load", "Bad", 7), 7);
  EXPECT_FALSE(ini.ReadBool("Load", "Flag", true));
  EXPECT_TRUE(ini.ReadBool("Load", "Missing", true));
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Load"}));
  EXPECT_EQ(ini.ReadSectionKeys("load"),
            (std::vector<std::string>{"Name", "Count", "Flag", "Bad", "Path"}));
  EXPECT_TRUE(ini.ValueExists("load", "FLAG"));
}

// A missing file reads as empty; an unwritable one fails only when Save writes, and the message
// holds its path.
TEST(IniFile, AMissingFileReadsEmptyAndAnUnwritableOneRaisesWithItsName) {
  TempFolder folder;
  const IniFile missing(folder.Path("none.ini"));
  EXPECT_EQ(missing.ReadString("a", "b", "d"), "d");
  EXPECT_TRUE(missing.ReadSections().empty());
  IniFile bad(folder.FailingFile());
  try {
    bad.WriteString("a", "b", "c");
    bad.Save();
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find(folder.FailingFile()), std::string::npos);
  }
}

// DeleteKey removes one line, and EraseSection removes the header with every key under it.
TEST(IniFile, EraseSectionAndDeleteKey) {
  TempFolder folder;
  const std::string file = folder.WriteFile("s.ini", "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
  IniFile ini(file);
  ini.DeleteKey("A", "x");
  ini.EraseSection("B");
  ini.Save();
  EXPECT_EQ(ReadFile(file), "[A]\r\ny=2\r\n");
}

TEST(IniFile, AKeyEndingInABackslashIsStillAKeyWhenWritten) {
  TempFolder folder;
  // "k\" is a key: its "=" stands after a blank. Written back as "k\=…",
  // the backslash would escape the "=" and the line would be no key at all.
  const std::string file =
      folder.WriteFile("s.ini", testsupport::FuzzRegression("inifile/key-ending-in-backslash.ini"));
  IniFile ini(file);
  ASSERT_EQ(ini.ReadSectionKeys("a"), std::vector<std::string>{"k\\"});
  // Each key must survive a save and a fresh read; the last check shows that a run of two
  // backslashes is written directly before '='.
  for (const char* key : {"k\\", "odd\\\\\\", "even\\\\"}) {
    ini.WriteString("a", key, "edited");
    ini.Save();
    EXPECT_EQ(IniFile(file).ReadString("a", key, "missing"), "edited") << key;
  }
  EXPECT_NE(ReadFile(file).find("even\\\\=edited"), std::string::npos) << ReadFile(file);
}

namespace {

// ASCII text as UTF-16 little-endian bytes with their byte-order mark.
std::string Utf16Le(const std::string& ascii) {
  // The first two bytes, FF FE, are the little-endian byte-order mark, and each character is
  // followed by a zero byte.
  std::string bytes = "\xFF\xFE";
  for (const char c : ascii)
    bytes += std::string{c, '\0'};
  return bytes;
}

} // namespace

// Writing the value already stored leaves the document unchanged, so Save leaves the file and its
// modification time alone. A real change is written back in the file's own form: LF or CRLF
// breaks, a UTF-8 byte-order mark, Windows-1252 or UTF-16 bytes, a missing final break, and the
// spacing and quotes of other lines.
TEST(IniFile, AnUnchangedDocumentIsNotWrittenAndAChangedOneKeepsEncodingAndLineBreaks) {
  TempFolder folder;
  struct Case {
    const char* name;
    std::string bytes;    // as the file was written
    std::string expected; // after DestTable=b
  } cases[] = {
      {"lf.rif", "; c\n[Load]\nDestTable=a\nx = \"q\" \n", "; c\n[Load]\nDestTable=b\nx = \"q\" \n"},
      {"bom.rif", "\xEF\xBB\xBF[Load]\r\nDestTable=a", "\xEF\xBB\xBF[Load]\r\nDestTable=b"},
      {"ansi.rif", "[Load]\r\nName=Gr\xFC\xDF" "e\r\nDestTable=a\r\n",
       "[Load]\r\nName=Gr\xFC\xDF" "e\r\nDestTable=b\r\n"},
      {"utf16.rif", Utf16Le("[Load]\r\nDestTable=a"), Utf16Le("[Load]\r\nDestTable=b")},
  };
  for (const auto& c : cases) {
    const std::string file = folder.WriteFile(c.name, c.bytes);
    const auto time = std::filesystem::last_write_time(file);
    IniFile ini(file);
    ini.WriteString("Load", "DestTable", ini.ReadString("Load", "DestTable", ""));
    ini.Save();
    EXPECT_EQ(std::filesystem::last_write_time(file), time) << c.name; // nothing changed
    EXPECT_EQ(ReadFile(file), c.bytes) << c.name;
    ini.WriteString("Load", "DestTable", "b");
    ini.Save();
    EXPECT_EQ(ReadFile(file), c.expected) << c.name;
  }
}

// Save writes a new file in place of the old one, so the inode changes, yet the 0640 mode carries
// over and the folder holds just the one file afterwards.
TEST(IniFile, ASaveReplacesTheFileWholeAndKeepsItsMode) {
  TempFolder folder;
  const std::string file = folder.WriteFile("s.rif", "[Load]\r\nx=1\r\n");
  std::filesystem::permissions(file, std::filesystem::perms(0640));
  const auto inode = [](const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_ino;
  };
  const auto before = inode(file);
  IniFile ini(file);
  ini.WriteString("Load", "x", "2");
  ini.Save();
  // A new file took the old one's place (a crash mid-save leaves the old
  // one whole), with the old one's permissions and no temporary left.
  EXPECT_NE(inode(file), before);
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms(0640));
  EXPECT_EQ(ReadFile(file), "[Load]\r\nx=2\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(IniFile, KeyLineNamesTheLineOfTheKeyInItsSection) {
  TempFolder folder;
  const std::string file = folder.WriteFile(
      "s.ini", "; comment\r\n[Other]\r\nDestTable=x\r\n\r\n[Load]\r\nSourceFile=a\r\n"
               "# note\r\n  DestTable = t\r\n");
  const IniFile ini(file);
  EXPECT_EQ(ini.KeyLine("Load", "SourceFile"), 6);
  EXPECT_EQ(ini.KeyLine("load", "desttable"), 8);
  EXPECT_EQ(ini.KeyLine("Other", "DestTable"), 3);
  EXPECT_EQ(ini.KeyLine("Load", "Missing"), 0);
  EXPECT_EQ(ini.KeyLine("None", "SourceFile"), 0);
}
