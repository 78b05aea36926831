#include <algorithm>
#include <gtest/gtest.h>
#include <utime.h>

#include "platform/Charset.h"
#include "rdf/UFileLineCountCache.h"
#include "rdf/UTxtFileLineCounter.h"
#include "support/TempFolder.h"

using testsupport::TempFolder;

TEST(TxtFileLineCounter, CountsLineFeedsAndAnUnfinishedLastLine) {
  struct Case {
    std::string content;
    int lines;
  } cases[] = {
      {"", 0},
      {"a\nb\nc", 3},
      {"a\nb\nc\n", 3},
      {"a\r\nb\r\nc\r\n", 3},
      {"\n", 1},
      {"x", 1},
      {std::string("\0", 1), 0},
      {std::string("a\n\0", 3), 1},
      {"\xFF\xFE" + platform::Utf8ToUtf16("a\nb\nc", false), 3},
      {"\xFF\xFE" + platform::Utf8ToUtf16("a\nb\nc\n", false), 3},
      {"\xFE\xFF" + platform::Utf8ToUtf16("a\nb\n\xE0\xA8\x8A", true), 3}, // U+0A0A is no line feed
  };
  TempFolder folder;
  for (const auto& c : cases)
    EXPECT_EQ(TTxtFileLineCounter::CountLines(folder.WriteFile("f.txt", c.content)), c.lines)
        << c.content;
  EXPECT_EQ(TTxtFileLineCounter::CountLines(folder.Path("missing")), 0);
}

TEST(TxtFileLineCounter, ALastLineWithoutBreakCountsAcrossReadSizes) {
  TempFolder folder;
  // Whole reads of 256 KiB and one byte more, without a line feed at all.
  for (const size_t size : {size_t{256} << 10, (size_t{256} << 10) + 1, size_t{4} << 20})
    EXPECT_EQ(TTxtFileLineCounter::CountLines(folder.WriteFile("big.txt", std::string(size, 'x'))),
              1)
        << size;
}

TEST(TxtFileLineCounter, CountsEveryLineFeedWhateverBytesSurroundIt) {
  // Bytes next to 0x0A in value (0x0B, 0x8A, 0x09, 0xFF...) and line feeds
  // at every offset of an eight-byte word.
  std::string content;
  for (int i = 0; i < 4000; ++i)
    content += static_cast<char>(i % 7 == 0 ? '\n' : (i * 37) % 256);
  content += 'x';
  TempFolder folder;
  EXPECT_EQ(TTxtFileLineCounter::CountLines(folder.WriteFile("bytes.txt", content)),
            std::count(content.begin(), content.end(), '\n') + 1);
}

TEST(FileLineCountCache, CountsAgainAfterTheFileChanged) {
  TempFolder folder;
  const std::string file = folder.WriteFile("f.txt", "a\nb\n");
  EXPECT_EQ(TFileLineCountCache::GetLineCount(file), 2);
  folder.WriteFile("f.txt", "a\nb\nc\n");
  utimbuf times{1'600'000'000, 1'600'000'000}; // a different last-write time
  utime(file.c_str(), &times);
  EXPECT_EQ(TFileLineCountCache::GetLineCount(file), 3);
}
