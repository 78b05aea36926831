/*
 * Checks size texts, names without extension, the first and last lines of a file, its preview
 * text, and that describing a file twice writes its log lines once.
 */
#include "platform/UFileUtil.h"
#include "rdf/UFilePreview.h"

#include <gtest/gtest.h>

#include "log/UDebugHelper.h"
#include "support/RecordingLog.h"
#include "support/TempFolder.h"

using testsupport::TempFolder;

TEST(FileUtil, SizeTexts) {
  struct Case {
    size_t size;
    const char* text;
  } cases[] = {
      {0, "0 Bytes"},
      {1023, "1023 Bytes"},
      {1024, "1.000 KB"},
      {1536, "1.500 KB"},
      {1048575, "1023.999 KB"},
      {1048576, "   1.000 MB"},
      {3 * 1048576 + 524288, "   3.500 MB"},
  };
  TempFolder folder;
  for (const auto& c : cases)
    EXPECT_EQ(FileSizeText(folder.WriteFile("f", std::string(c.size, 'x'))), c.text);
  // A missing file's size is 0.
  EXPECT_EQ(GetFileSize(folder.Path("missing")), 0u);
}

TEST(FileUtil, Names) {
  EXPECT_EQ(FileNameWithoutExt("/data/people.ttl"), "people");
  // Only the last extension is removed.
  EXPECT_EQ(FileNameWithoutExt("/data/archive.tar.gz"), "archive.tar");
  EXPECT_EQ(FileNameWithoutExt("noext"), "noext");
}

TEST(FileUtil, FirstAndLastLines) {
  TempFolder folder;
  std::string text;
  for (int i = 1; i <= 150; ++i)
    text += "line " + std::to_string(i) + "  \n";
  const std::string file = folder.WriteFile("f.txt", text);
  // Trailing spaces are dropped here, but kept by ReadLastLines.
  const auto first = ReadFirstLines(file, 2, "UTF-8");
  EXPECT_EQ(first, (std::vector<std::string>{"line 1", "line 2"}));
  EXPECT_EQ(ReadLastLines(file, 2), "line 149  \r\nline 150  \r\n");
  // A file shorter than the count comes back as written, with its "\n" endings.
  EXPECT_EQ(ReadLastLines(folder.WriteFile("short.txt", "a\nb\n"), 5), "a\nb\n");
  // With a count of 0 the text stops at the NUL byte.
  EXPECT_EQ(ReadLastLines(folder.WriteFile("zero.txt", std::string("a\nb\0c", 5)), 0), "a\nb");

  const std::string preview = FilePreviewText(file, 150);
  EXPECT_EQ(preview.rfind("line 1\r\nline 2\r\n", 0), 0u);
  EXPECT_NE(preview.find("line 80\r\n\r\n...\r\n\r\n\r\nline 131  \r\n"), std::string::npos);
  EXPECT_EQ(FilePreviewText(folder.WriteFile("two.txt", "a\nb\n"), 2), "a\r\nb");
}

TEST(FileUtil, EachFileIsDescribedInTheLogOnce) {
  TempFolder folder;
  const std::string file = folder.WriteFile("f.txt", "a\nb\n");
  TDebugHelper::ClearLog();
  testsupport::RecordingLog log;
  LogFileInfo(file, 2);
  LogFileInfo(file, 2);
  // The preview's own reading logs too; only LogFileInfo's lines are compared.
  std::erase_if(log.lines, [](const std::string& line) {
    return line.starts_with("[debug]\tBlockTextReader"); // the preview's own reading
  });
  EXPECT_EQ(log.lines, (std::vector<std::string>{"[debug]\t" + file, "[debug]\t4 Bytes",
                                                 "[debug]\t2 lines", "[debug]\ta\r\nb"}));
}
