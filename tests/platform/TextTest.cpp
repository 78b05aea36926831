/*
 * Tests the case-insensitive compare, search and hash helpers, along with the code-point-based
 * slicing and trimming of UTF-8 strings. Case folding has to reach beyond ASCII and keep byte
 * lengths, so that search results are byte offsets into the original text.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>
#include <unordered_set>

using namespace platform;

TEST(Text, SameTextIgnoresCaseBeyondAscii) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"Global", "global", true},
      {"GLOBAL", "global", true},
      {"Global", "Globa", false},
      {"\u00C9T\u00C9", "\u00E9t\u00E9", true},           // Latin-1
      {"\u0160KODA", "\u0161koda", true},                 // Latin Extended-A
      {"\u0178", "\u00FF", true},                         // Ÿ / ÿ
      {"\u0391\u0392\u0393", "\u03B1\u03B2\u03B3", true}, // Greek
      {"\u041C\u041E\u0421\u041A\u0412\u0410", "\u043C\u043E\u0441\u043A\u0432\u0430", true},
      {"\u00D7", "\u00F7", false}, // × and ÷ are not a pair
      {"", "", true},
  };
  // Letters that are not a case pair stay distinct.
  for (const auto& c : cases)
    EXPECT_EQ(SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// The sign of the result follows a strcmp-style order that ignores case, and a proper prefix sorts
// first.
TEST(Text, CompareTextOrdersWithoutCase) {
  EXPECT_LT(CompareText("apple", "Banana"), 0);
  EXPECT_GT(CompareText("b", "A"), 0);
  EXPECT_EQ(CompareText("ABC", "abc"), 0);
  EXPECT_LT(CompareText("ab", "abc"), 0);
  EXPECT_GT(CompareText("abc", "AB"), 0);
}

TEST(Text, CaseMappingKeepsByteLengthSoFindTextPositionsHold) {
  const std::string text = "x\u00C9\u0130\u0416ABC";
  EXPECT_EQ(LowerCase(text).size(), text.size());
  EXPECT_EQ(UpperCase(text).size(), text.size());
  EXPECT_EQ(FindText(text, "abc"), text.size() - 3);
  // The two-byte letter plus "ABC" take 5 bytes, so the match starts at size minus 5.
  EXPECT_EQ(FindText(text, "\u0436a"), text.size() - 5);
  EXPECT_EQ(FindText(text, "zzz"), std::string::npos);
  EXPECT_TRUE(ContainsText("Software\\Tarnwick", "TARNWICK"));
  EXPECT_TRUE(StartsText("soft", "Software"));
  EXPECT_TRUE(EndsText(".RIF", "a.rif"));
  EXPECT_FALSE(EndsText("long suffix", "short"));
}

TEST(Text, CaseInsensitiveHashAgreesWithEquality) {
  // Strings equal without case must hash alike, or lookups would miss them.
  std::unordered_set<std::string, CaseInsensitiveHash, CaseInsensitiveEqual> set{"FileName"};
  EXPECT_TRUE(set.contains("filename"));
  EXPECT_TRUE(set.contains("FILENAME"));
  EXPECT_FALSE(set.contains("file name"));
}

TEST(Text, CutsByCodePointsNeverInsideASequence) {
  const std::string text = "a\u00E9\u4E2D\U0001F600z"; // 1+2+3+4+1 bytes
  EXPECT_EQ(Utf8Length(text), 5u);
  EXPECT_EQ(Utf8Left(text, 2), "a\u00E9");
  EXPECT_EQ(Utf8Right(text, 2), "\U0001F600z");
  // The start is 1-based: character 3 is the three-byte one, and 2 characters reach the four-byte
  // one.
  EXPECT_EQ(Utf8Copy(text, 3, 2), "\u4E2D\U0001F600");
  EXPECT_EQ(Utf8Copy(text, 5, 10), "z");
  EXPECT_EQ(Utf8Copy(text, 9, 1), "");
  EXPECT_EQ(Utf8Copy(text, 0, 1), "a"); // a start before 1 counts from 1
  EXPECT_EQ(Utf8Right(text, 99), text);
  // The offset comes after three characters: 1+2+3 = 6 bytes.
  EXPECT_EQ(Utf8ByteOffset(text, 3), 6u);
}

TEST(Text, InvalidBytesCountAsOneCharacterEach) {
  // Each byte that is not valid UTF-8 counts as one character and passes through case mapping
  // unchanged.
  const std::string text = "ab\xFF\xFEz";
  EXPECT_EQ(Utf8Length(text), 5u);
  EXPECT_EQ(Utf8Left(text, 3), "ab\xFF");
  EXPECT_EQ(LowerCase("A\xFF"), "a\xFF");
}

TEST(Text, TrimRemovesBlanksAndControls) {
  EXPECT_EQ(Trim(" \t x y \r\n"), "x y");
  EXPECT_EQ(TrimLeft("  x "), "x ");
  EXPECT_EQ(TrimRight("  x "), "  x");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\u00A0x"), "\u00A0x"); // only characters up to the blank
}
