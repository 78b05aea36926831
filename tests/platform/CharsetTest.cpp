/*
 * Checks conversion from Windows-1252 to UTF-8 and back, strict UTF-8 validation, decoding one
 * code point at a time, encoding, and counting character starts. The round trip is checked over
 * all 256 byte values. The decoder and encoder are checked on bytes and values that are not valid
 * UTF-8, each of which yields the replacement character.
 */
#include "platform/Charset.h"

#include <gtest/gtest.h>

using namespace platform;

// Bytes 0x80 to 0x9F map to typographic characters, except the five undefined bytes, which keep
// their own code points as C1 controls; 0xA0 to 0xFF map to the same Latin-1 code points.
TEST(Charset, Windows1252ToUtf8MapsEveryRange) {
  struct Case {
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"plain", "plain"},
      {"\x80", "\u20AC"}, // euro sign from the 0x80 block
      {"\x93quoted\x94", "\u201Cquoted\u201D"},
      {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"}, // undefined bytes
      {"caf\xE9", "caf\u00E9"},                                   // Latin-1 half
      {"\xFF", "\u00FF"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8) << c.utf8;
}

TEST(Charset, Utf8ToWindows1252RoundTripsAndReplaces) {
  // Every byte survives the round trip, the five undefined ones included, since they come back
  // from their C1 code points.
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(byte)), byte) << b;
  }
  // Each character Windows-1252 lacks, inside or beyond the BMP, becomes one replacement byte, '?'
  // unless another is given.
  EXPECT_EQ(Utf8ToWindows1252("\u4E2D x \U0001F600"), "? x ?");
  EXPECT_EQ(Utf8ToWindows1252("\u4E2D", '_'), "_");
}

// Overlong forms, surrogates, values above U+10FFFF, truncated sequences and stray continuation
// bytes are all rejected.
TEST(Charset, ValidatesUtf8Strictly) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"", true},
      {"ascii", true},
      {"\xC3\xA9", true},
      {"\xEF\xBF\xBD", true}, // a literal U+FFFD is fine
      {"\xF0\x9F\x98\x80", true},
      {"\xC3", false},             // truncated
      {"\xC0\xAF", false},         // overlong slash
      {"\xE0\x80\xAF", false},     // overlong, three bytes
      {"\xED\xA0\x80", false},     // UTF-16 surrogate
      {"\xF4\x90\x80\x80", false}, // above U+10FFFF
      {"\x80", false},             // stray continuation
      {"caf\xE9", false},          // Windows-1252 text
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}

// DecodeUtf8 advances pos past what it read: two bytes for the e-acute, leaving pos at 3, and only
// one byte for the invalid 0xFF. That byte yields the replacement character, so decoding resumes
// at z.
TEST(Charset, DecodeAdvancesOneByteOnErrors) {
  const std::string text = "a\xC3\xA9\xFFz";
  size_t pos = 0;
  EXPECT_EQ(DecodeUtf8(text, pos), U'a');
  EXPECT_EQ(DecodeUtf8(text, pos), U'\u00E9');
  EXPECT_EQ(pos, 3u);
  EXPECT_EQ(DecodeUtf8(text, pos), kReplacementChar);
  EXPECT_EQ(pos, 4u);
  EXPECT_EQ(DecodeUtf8(text, pos), U'z');
}

TEST(Charset, AppendUtf8EncodesAllLengthsAndRejectsSurrogates) {
  std::string out;
  for (char32_t cp : {U'A', U'\u00E9', U'\u20AC', U'\U0001F600'})
    AppendUtf8(out, cp);
  EXPECT_EQ(out, "A\u00E9\u20AC\U0001F600");
  out.clear();
  // A surrogate or a value past U+10FFFF is encoded as U+FFFD instead of raw bytes.
  AppendUtf8(out, 0xD800);
  AppendUtf8(out, 0x110000);
  EXPECT_EQ(out, "\uFFFD\uFFFD");
}

TEST(Charset, CountsCharacterStartsAtEveryOffset) {
  // Continuation bytes (0x80-0xBF) against their neighbours 0x7F and 0xC0,
  // in texts of every length around the eight bytes counted at once.
  const std::string bytes = "a\x80\xBF\x7F\xC0\xE2\x82\xAC\xFF\x40\x9F";
  // Stepping by 5 through 11 bytes visits every byte in every position, since 5 and 11 share no
  // factor. Lengths up to 33 give texts shorter and longer than one eight-byte block, with every
  // remainder. The expected count is recomputed one byte at a time, counting bytes outside
  // 0x80-0xBF.
  for (size_t length = 0; length < 3 * bytes.size(); ++length) {
    std::string text;
    for (size_t i = 0; i < length; ++i)
      text += bytes[(i * 5) % bytes.size()];
    size_t starts = 0;
    for (const char c : text)
      starts += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    EXPECT_EQ(platform::CountCharacterStarts(text), starts) << length;
  }
}
