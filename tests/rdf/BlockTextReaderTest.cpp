#include "rdf/UBlockTextReader.h"

#include <gtest/gtest.h>

#include "platform/Charset.h"
#include "platform/Exception.h"
#include "platform/TextFile.h"
#include "support/TempFolder.h"

using testsupport::TempFolder;

namespace {

using Lines = std::vector<std::string>;

Lines ReadAll(const std::string& file, const std::string& encoding = "",
              int64_t blockSize = TBlockTextReader::kBlockSize) {
  TBlockTextReader reader(blockSize);
  reader.Open(file);
  reader.SetEncodingName(encoding);
  Lines lines;
  while (reader.HasNextLine()) {
    reader.ReadNextLine();
    lines.push_back(reader.CurrentLine());
  }
  return lines;
}

} // namespace

TEST(BlockTextReader, LineEnds) {
  struct Case {
    std::string content;
    Lines lines;
  } cases[] = {
      {"a\nb\nc", {"a", "b", "c"}},   // no final break: the last line still counts
      {"a\nb\nc\n", {"a", "b", "c"}}, // a final break adds no empty line
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"", {}},
  };
  TempFolder folder;
  for (const auto& c : cases)
    EXPECT_EQ(ReadAll(folder.WriteFile("t.txt", c.content)), c.lines) << c.content;
}

TEST(BlockTextReader, ByteOrderMarksAreNeverPartOfTheFirstLine) {
  TempFolder folder;
  const std::string utf8 = folder.WriteFile("bom.txt", "\xEF\xBB\xBFx\xC3\xA9\ny");
  EXPECT_EQ(ReadAll(utf8), (Lines{"x\xC3\xA9", "y"}));
  EXPECT_EQ(ReadAll(utf8, "UTF-8"), (Lines{"x\xC3\xA9", "y"}));
  EXPECT_EQ(ReadAll(utf8, "Ansi"), (Lines{"x\xC3\xA9", "y"}));

  // The mark as the 8-bit code page shows it, in a file that is not UTF-8.
  const std::string misread = folder.WriteFile("misread.txt", "\xEF\xBB\xBFx\xE9\ny");
  EXPECT_EQ(ReadAll(misread, "UTF-8"), (Lines{"x\xC3\xA9", "y"}));

  const std::string utf16 = folder.WriteFile(
      "le.txt", "\xFF\xFE" + platform::Utf8ToUtf16("\xC3\xA9t\xC3\xA9\r\nb", false));
  EXPECT_EQ(ReadAll(utf16), (Lines{"\xC3\xA9t\xC3\xA9", "b"}));
  const std::string utf16be =
      folder.WriteFile("be.txt", "\xFE\xFF" + platform::Utf8ToUtf16("a\nb\n", true));
  EXPECT_EQ(ReadAll(utf16be), (Lines{"a", "b"}));
}

TEST(BlockTextReader, InvalidUtf8IsReadInThe8BitCodePage) {
  TempFolder folder;
  const std::string file = folder.WriteFile("latin.txt", "caf\xE9\n\x93q\x94\n");
  EXPECT_EQ(ReadAll(file, "UTF-8"), (Lines{"caf\xC3\xA9", "\xE2\x80\x9Cq\xE2\x80\x9D"}));
}

// A stray byte is read as Windows-1252 where it stands: the valid UTF-8
// of its own line and of every other line of the block stays as it is.
TEST(BlockTextReader, AStrayByteSpoilsNoOtherCharacter) {
  TempFolder folder;
  const std::string file = folder.WriteFile("mixed.txt", "Gr\xC3\xBC\xC3\x9F"
                                                         "e\ncaf\xE9 Gr\xC3\xBC\xC3\x9F"
                                                         "e\nok\n");
  TBlockTextReader reader;
  reader.Open(file);
  reader.SetEncodingName("UTF-8");
  std::vector<std::pair<std::string, int>> lines;
  while (reader.HasNextLine()) {
    reader.ReadNextLine();
    lines.emplace_back(reader.CurrentLine(), reader.RecodedColumn());
  }
  EXPECT_EQ(lines, (std::vector<std::pair<std::string, int>>{{"Gr\xC3\xBC\xC3\x9F"
                                                              "e",
                                                              0},
                                                             {"caf\xC3\xA9 Gr\xC3\xBC\xC3\x9F"
                                                              "e",
                                                              4}, // the column of the stray byte
                                                             {"ok", 0}}));
}

// The break that ended each line, whichever block boundary cut it.
TEST(BlockTextReader, TellsTheLineBreakOfEachLine) {
  TempFolder folder;
  const std::string file = folder.WriteFile("breaks.txt", "a\r\nbb\ncc\rd\r\n\ne");
  const std::vector<std::string> expected = {"\r\n", "\n", "\r", "\r\n", "\n", ""};
  for (int64_t block = 1; block <= 12; ++block) {
    TBlockTextReader reader(block);
    reader.Open(file);
    reader.SetEncodingName("UTF-8");
    std::vector<std::string> breaks;
    while (reader.HasNextLine()) {
      reader.ReadNextLine();
      breaks.emplace_back(reader.LineBreak());
    }
    EXPECT_EQ(breaks, expected) << "block " << block;
  }
}

TEST(BlockTextReader, RestartReadsFromTheStartPositionAgain) {
  TempFolder folder;
  TBlockTextReader reader;
  reader.Open(folder.WriteFile("t.txt", "one\ntwo\nthree\n"));
  reader.SetEncodingName("UTF-8");
  reader.SetStartPosition(4);
  reader.ReadNextLine();
  EXPECT_EQ(reader.CurrentLine(), "two");
  reader.ReadNextLine();
  reader.ReadNextLine(); // past the end: empty, still counted
  EXPECT_EQ(reader.CurrentLine(), "");
  EXPECT_EQ(reader.LineNumber(), 3);
  EXPECT_FALSE(reader.HasNextLine());
  reader.Restart();
  EXPECT_EQ(reader.LineNumber(), 0);
  reader.ReadNextLine();
  EXPECT_EQ(reader.CurrentLine(), "two");
}

TEST(BlockTextReader, AMissingFileFailsToOpen) {
  TBlockTextReader reader;
  EXPECT_THROW(reader.Open("/no/such/file.nt"), EInOutError);
}

// Every block boundary, with small blocks: whichever byte a block ends on
// (inside a character, between CR and LF, inside a surrogate pair), the
// lines come out as if the file were read whole.
TEST(BlockTextReader, EveryBlockBoundaryKeepsLinesWhole) {
  const std::string mixed = "\xC3\xA9t\xC3\xA9\r\n"
                            "\xE4\xB8\xAD\xF0\x9F\x98\x80\xF0\x9F\x98\x80 long line with words\r"
                            "\n\nx\ry\n"
                            "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\r\n"
                            "end";
  // Line feeds only: the lines are found another way.
  const std::string feeds = "\xC3\xA9t\xC3\xA9\n\n"
                            "a line longer than several of the blocks below\nx\n\xF0\x9F\x98\x80\n";
  TempFolder folder;
  for (const std::string& text : {mixed, feeds}) {
    const Lines expected = platform::SplitLines(text);
    const std::string files[][2] = {
        {folder.WriteFile("utf8.txt", text), "UTF-8"},
        {folder.WriteFile("bom8.txt", "\xEF\xBB\xBF" + text), ""},
        {folder.WriteFile("le.txt", "\xFF\xFE" + platform::Utf8ToUtf16(text, false)), ""},
        {folder.WriteFile("be.txt", "\xFE\xFF" + platform::Utf8ToUtf16(text, true)), ""},
    };
    for (int64_t block = 4; block <= 24; ++block)
      for (const auto& [file, encoding] : files)
        EXPECT_EQ(ReadAll(file, encoding, block), expected) << file << " block " << block;
  }
}

// The real block size: a line across the boundary of two blocks arrives whole.
TEST(BlockTextReader, ALineStraddlingTheBlockBoundaryArrivesWhole) {
  const auto block = static_cast<size_t>(TBlockTextReader::kBlockSize);
  const std::string filler(999, 'x');
  std::string text;
  while (text.size() + 1000 < block - 100)
    text += filler + "\n";
  std::string wide;
  for (int i = 0; i < 30; ++i)
    wide += "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
  text += wide + "\r\nlast";
  const Lines expected = platform::SplitLines(text);
  TempFolder folder;
  EXPECT_EQ(ReadAll(folder.WriteFile("utf8.txt", text), "UTF-8"), expected);
  EXPECT_EQ(ReadAll(folder.WriteFile("le.txt", "\xFF\xFE" + platform::Utf8ToUtf16(text, false))),
            expected);
}
