// Number categories, rewrites and the progress time helpers.
#include <gtest/gtest.h>

#include "format/UNumberFormatParser.h"
#include "platform/Exception.h"

namespace {

// The two shared parsers differ only in their decimal separator.
const TNumberFormatParser point('.');
const TNumberFormatParser comma(',');

} // namespace

// Rows where onPoint and onComma differ are the ones in which the separator decides. Boolean words
// are recognised after a trim, while hex needs upper-case letters and no leading blank. The "US$"
// prefix and the NumberInt/NumberLong wrappers are case-sensitive.
TEST(NumberFormatParser, ClassifyTakesTheFirstRuleThatHolds) {
  const struct {
    const char* text;
    TNumberFormat onPoint;
    TNumberFormat onComma;
  } cases[] = {
      {"12,5", nfNethedland, nfNethedland},
      {"0,125", nfNethedland, nfNethedland},
      {"1234,56", nfNethedland, nfNethedland},
      {"100-", nfNethedland, nfNethedland},
      {"1,234", nfNormal, nfNethedland}, // three digits: thousands unless "," is decimal
      {"1,234,567", nfNormal, nfNormal},
      {"1,", nfNormal, nfNormal},               // nothing after the comma
      {"1.234,56", nfNethedland, nfNethedland}, // "234,56": not three long, no further comma
      {"1,2€4", nfNormal, nfNethedland},        // three characters (five bytes)
      {"1,234.5", nfNormal, nfNormal},          // the point after the comma is the decimal one
      {"$1,234.50", nfDollar, nfDollar},
      {" Yes ", nfBoolean, nfBoolean},
      {"false", nfBoolean, nfBoolean},
      {"N", nfBoolean, nfBoolean},
      {"\xE6\x98\xAF", nfBoolean, nfBoolean},
      {"\xE5\x90\xA6", nfBoolean, nfBoolean},
      {"1F", nfHex, nfHex},
      {"1E5", nfHex, nfHex},
      {"1f", nfNormal, nfNormal},
      {"123", nfNormal, nfNormal},
      {" 1F", nfNormal, nfNormal}, // tested untrimmed
      {"$12", nfDollar, nfDollar},
      {" US$12", nfDollar, nfDollar},
      {"us$12", nfNormal, nfNormal},
      {"NumberInt(42)", nfNumberInt, nfNumberInt},
      {"NumberLong(9)", nfNumberLong, nfNumberLong},
      {"numberint(4)", nfNormal, nfNormal},
      {"", nfNormal, nfNormal},
      {"maybe", nfNormal, nfNormal},
  };
  for (const auto& c : cases) {
    // Comparing through NumberFormatName makes a failure print category names rather than enum
    // values.
    EXPECT_EQ(NumberFormatName(point.Classify(c.text)), NumberFormatName(c.onPoint)) << c.text;
    EXPECT_EQ(NumberFormatName(comma.Classify(c.text)), NumberFormatName(c.onComma)) << c.text;
  }
}

// "SQL" always yields point-decimal text without grouping. "DB" keeps the text the comma parser
// already reads and otherwise writes the parser's own separator. Booleans become 1 or 0, with any
// unknown word giving 0, and hex becomes decimal. Dollar text loses only its prefix, and a value
// without one gives "". The number wrappers are unwrapped even when the closing parenthesis is
// missing. Quotes are stripped, with a doubled single quote collapsed to one, and blanks are
// trimmed inside them.
TEST(NumberFormatParser, ConvertRewritesByCategoryAndTarget) {
  const struct {
    const TNumberFormatParser& parser;
    const char* text;
    TNumberFormat format;
    const char* target;
    const char* expected;
  } cases[] = {
      {point, "1.234,56", nfNethedland, "SQL", "1234.56"},
      {point, "1.234,56", nfNethedland, "DB", "1234.56"},
      {comma, "1.234,56", nfNethedland, "DB", "1.234,56"}, // the database reads it as it is
      {comma, "1.234,56", nfNethedland, "SQL", "1234.56"},
      {point, "100-", nfNethedland, "SQL", "-100"},
      {point, "100-", nfNethedland, "DB", "-100"},
      {comma, "100-", nfNethedland, "DB", "100-"},
      {point, "1,234,567", nfNormal, "SQL", "1234567"},
      {point, "1,234.5", nfNormal, "DB", "1234.5"},
      {comma, "1234.5", nfNormal, "DB", "1234,5"},
      {comma, "1,234", nfNormal, "SQL", "1234"},
      {point, "Yes", nfBoolean, "DB", "1"},
      {point, " TRUE ", nfBoolean, "SQL", "1"},
      {point, "\xE6\x98\xAF", nfBoolean, "DB", "1"},
      {point, "\xE5\x90\xA6", nfBoolean, "DB", "0"},
      {point, "maybe", nfBoolean, "DB", "0"},
      {point, "1F", nfHex, "DB", "31"},
      {point, "1E5", nfHex, "SQL", "485"},
      {point, "7FFFFFFFFFFFFFFF", nfHex, "SQL", "9223372036854775807"},
      {point, "$1,234.50", nfDollar, "SQL", "1,234.50"},
      {point, "US$12", nfDollar, "DB", "12"},
      {point, "12", nfDollar, "DB", ""},
      {point, "NumberInt(42)", nfNumberInt, "DB", "42"},
      {point, "NumberLong(9007199254740993)", nfNumberLong, "SQL", "9007199254740993"},
      {point, "NumberLong(5", nfNumberLong, "SQL", "5"},
      {point, "'3.5'", nfNormal, "DB", "3.5"},
      {point, "\"'7'\"", nfNormal, "SQL", "'7'"}, // single quotes go first, double after
      {point, "'O''Brien'", nfNormal, "SQL", "O'Brien"},
      {point, "\" 8 \"", nfNormal, "SQL", "8"},
      {point, "  42  ", nfNormal, "SQL", "42"},
      {point, "", nfNormal, "DB", ""},
  };
  // The message includes the separator because the same text converts differently on each parser.
  for (const auto& c : cases)
    EXPECT_EQ(c.parser.ConvertNumber(c.text, c.format, c.target), c.expected)
        << c.text << " as " << NumberFormatName(c.format) << " for " << c.target
        << " with separator " << c.parser.DecimalSeparator();
}

// A third separator replaces the point only for "DB", and a blank separator leaves "3.5" as it is.
TEST(NumberFormatParser, AnotherLocaleSeparatorReplacesThePointForTheDatabase) {
  const TNumberFormatParser apostrophe('\'');
  EXPECT_EQ(apostrophe.ConvertNumber("3.5", nfNormal, "DB"), "3'5");
  EXPECT_EQ(apostrophe.ConvertNumber("3.5", nfNormal, "SQL"), "3.5");
  EXPECT_EQ(TNumberFormatParser(' ').ConvertNumber("3.5", nfNormal, "DB"), "3.5");
}

// 7FFFFFFFFFFFFFFF still converts, so the limit is the signed 64-bit maximum; text that is not hex
// raises as well.
TEST(NumberFormatParser, HexValuesBeyondSixtyFourBitsRaise) {
  EXPECT_THROW(point.ConvertNumber("8000000000000000", nfHex, "DB"), Exception);
  EXPECT_THROW(point.ConvertNumber("1FFFFFFFFFFFFFFFF", nfHex, "DB"), Exception);
  EXPECT_THROW(point.ConvertNumber("maybe", nfHex, "DB"), Exception);
}

// The default constructor reads the separator from the current locale.
TEST(NumberFormatParser, TheDefaultSeparatorComesFromTheLocale) {
  EXPECT_EQ(TNumberFormatParser().DecimalSeparator(), '.'); // the tests run in the C locale
}

// Milliseconds are rounded to whole seconds, with a tie going to the even second: 500 gives 0,
// 1500 and 2500 give 2, and 59500 gives 60, which is 00:01:00. Hours do not wrap at 24, and a
// negative value shows as zero. For example, 3723400 ms is 3723 s, which is 01:02:03.
TEST(NumberFormatParser, ElapsedText) {
  const struct {
    double milliseconds;
    const char* text;
  } cases[] = {
      {3723400, "01:02:03"},    {500, "00:00:00"},   {1500, "00:00:02"},  {2500, "00:00:02"},
      {0, "00:00:00"},          {59400, "00:00:59"}, {59500, "00:01:00"}, {3599600, "01:00:00"},
      {360000000, "100:00:00"}, {-5, "00:00:00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TNumberFormatParser::ElapsedText(c.milliseconds), c.text) << c.milliseconds;
}

// The estimate scales the elapsed time over the remaining share: 25 of 100 done in 1000 ms is 40
// ms each, and 75 left gives 3000. Nothing done, a zero total or a finished job gives 0.
TEST(NumberFormatParser, RemainingTime) {
  EXPECT_DOUBLE_EQ(TNumberFormatParser::RemainingTime(25, 100, 1000), 3000);
  EXPECT_DOUBLE_EQ(TNumberFormatParser::RemainingTime(100, 100, 1000), 0);
  EXPECT_DOUBLE_EQ(TNumberFormatParser::RemainingTime(0, 100, 1000), 0);
  EXPECT_DOUBLE_EQ(TNumberFormatParser::RemainingTime(5, 0, 1000), 0);
}
