#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

using platform::IniFile;
using testsupport::ReadFile;
using testsupport::TempFolder;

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

TEST(IniFile, AMissingFileReadsEmptyAndAnUnwritableOneRaisesWithItsName) {
  TempFolder folder;
  const IniFile missing(folder.Path("none.ini"));
  EXPECT_EQ(missing.ReadString("a", "b", "d"), "d");
  EXPECT_TRUE(missing.ReadSections().empty());
  IniFile bad(folder.FailingFile());
  try {
    bad.WriteString("a", "b", "c");
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find(folder.FailingFile()), std::string::npos);
  }
}

TEST(IniFile, EraseSectionAndDeleteKey) {
  TempFolder folder;
  const std::string file = folder.WriteFile("s.ini", "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
  IniFile ini(file);
  ini.DeleteKey("A", "x");
  ini.EraseSection("B");
  EXPECT_EQ(ReadFile(file), "[A]\r\ny=2\r\n");
}
