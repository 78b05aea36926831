/*
 * Checks byte order marks and encoding detection: each case's bytes go into one temporary file,
 * whose mark is read, named and compared with the encoding detected from the whole content.
 */
#include "rdf/UCharsetUtil.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

TEST(CharsetUtil, ByteOrderMarksAndDetection) {
  struct Case {
    std::string content;
    std::string bom;
    // Without a mark this is "Ansi", while detection can still say otherwise, as "a\0b\0" shows:
    // no mark, yet detected as "Unicode".
    std::string bomEncoding;
    std::string detected;
  } cases[] = {
      {"\xEF\xBB\xBF"
       "abc",
       "\xEF\xBB\xBF", "UTF-8", "UTF-8"},
      {std::string("\xFF\xFE"
                   "a\0",
                   4),
       "\xFF\xFE", "Unicode", "Unicode"},
      {std::string("\xFE\xFF\0"
                   "a",
                   4),
       "\xFE\xFF", "Unicode Big Endian", "Unicode Big Endian"},
      {std::string("a\0b\0", 4), "", "Ansi", "Unicode"},
      {std::string("\0a\0b", 4), "", "Ansi", "Unicode Big Endian"},
      {"plain", "", "Ansi", "UTF-8"},
      {"\xEF\xBB", "", "Ansi", "UTF-8"},
      {"x", "", "Ansi", "UTF-8"},
      {"", "", "Ansi", "UTF-8"},
  };
  testsupport::TempFolder folder;
  for (const auto& c : cases) {
    const std::string file = folder.WriteFile("f.txt", c.content);
    EXPECT_EQ(ReadByteOrderMark(file), c.bom);
    EXPECT_EQ(EncodingNameOfBom(ReadByteOrderMark(file)), c.bomEncoding);
    EXPECT_EQ(DetectFileEncoding(file), c.detected);
  }
  // A missing file gives an empty mark, not an error.
  EXPECT_EQ(ReadByteOrderMark(folder.Path("missing.txt")), "");
}
