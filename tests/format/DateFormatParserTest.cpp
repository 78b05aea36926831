/*
 * Tests the date-format parsers. ConvertValue matches a value against a named format, or detects
 * one per record, and writes it as SQLite date text; a value that does not fit passes through,
 * trimmed. Local month and AM/PM names come from a TDateLocaleTranslator handed to the
 * constructor. ParseDateTime yields a serial number and raises on impossible dates. Column
 * detection has two forms, one for conversion and one for typing. The choices and names shown to
 * users follow the destination, as a subclass that overrides TranslateFormatName shows. Expected
 * serials are built with platform::ToSerial through the Serial helper.
 */
#include "format/UDateFormatParser.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "convert/URttiUtil.h"
#include "format/USqliteDateFormatParser.h"
#include "platform/DateTime.h"
#include "platform/Text.h"

namespace {

// The German names, with no AM/PM strings and a non-ASCII abbreviation for March.
std::unique_ptr<TDateLocaleTranslator> German() {
  return std::make_unique<TDateLocaleTranslator>(
      "", "",
      TDateLocaleTranslator::TMonthNames{"Jan", "Feb", "M\xC3\xA4r", "Apr", "Mai", "Jun", "Jul",
                                         "Aug", "Sep", "Okt", "Nov", "Dez"});
}

// The Spanish AM/PM markers contain dots and spaces, and September has a four-letter abbreviation.
std::unique_ptr<TDateLocaleTranslator> Spanish() {
  return std::make_unique<TDateLocaleTranslator>(
      "a. m.", "p. m.",
      TDateLocaleTranslator::TMonthNames{"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago",
                                         "sept", "oct", "nov", "dic"});
}

// A destination whose users see the format names in capitals.
class TCapitalNameParser : public TSqliteDateFormatParser {
public:
  // The tables are built in the derived constructor, where the TranslateFormatName override is
  // already in effect. A virtual call made from the base constructor would not reach the override.
  TCapitalNameParser() { BuildFormatTables(); }
  std::string TranslateFormatName(const std::string& formatName) override {
    return platform::UpperCase(formatName);
  }
};

// The time parts default to zero, so a call with only a date gives midnight of that day.
double Serial(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
              int millisecond = 0) {
  return platform::ToSerial({year, month, day, hour, minute, second, millisecond});
}

} // namespace

TEST(DateFormatParser, SqliteConvertValueWritesSqliteDateText) {
  TSqliteDateFormatParser parser; // LC_ALL=C: English names
  const struct {
    const char* value;
    const char* format;
    const char* expected;
  } cases[] = {
      // Month, day, hour, minute and second get two digits; SQLite reads no other.
      {"3/7/2020", "mm/dd/yyyy", "2020-03-07"},
      {"3/7/2020", "dd/mm/yyyy", "2020-07-03"},
      {"2020-03-07 5:06:07", "yyyy-mm-dd hh24:mi:ss", "2020-03-07 05:06:07"},
      {"1:2:3", "hh24:mi:ss", "01:02:03"},
      {"10:11:12", "hh24:mi:ss", "10:11:12"}, // no date, no leading blank
      {"07 Mar 2020", "dd mon yyyy", "2020-03-07"},
      {"7 march 2020", "dd mon yyyy", "2020-03-07"},
      {"Mar 07 2020 10:30PM", "mon dd yyyy hh:miAM", "2020-03-07 22:30"},
      // The 12-hour clock: 12 PM is noon, 12 AM midnight.
      {"3/7/20 2:15:00 PM", "mm/dd/yy hh:mi:ss AM", "2020-03-07 14:15:00"},
      {"3/7/20 11:15:00 pm", "mm/dd/yy hh:mi:ss AM", "2020-03-07 23:15:00"},
      {"3/7/20 12:15:00 PM", "mm/dd/yy hh:mi:ss AM", "2020-03-07 12:15:00"},
      {"3/7/20 12:15:00 AM", "mm/dd/yy hh:mi:ss AM", "2020-03-07 00:15:00"},
      {"3/7/20 9:15:00 am", "mm/dd/yy hh:mi:ss AM", "2020-03-07 09:15:00"},
      {"2020-03-07 PM 2:15:00", "yyyy-mm-dd AM hh:mi:ss", "2020-03-07 14:15:00"},
      {"03/07/99", "mm/dd/yy", "2099-03-07"}, // two-digit years are in the 2000s
      {"19991231", "yyyymmdd", "1999-12-31"},
      {"2020-03-07 10:11:12+02:00", "yyyy-mm-dd hh24:mi:ssTZR", "2020-03-07 10:11:12"},
      {"Thu Jan 02 10:11:12 +0100 2020", "dy mon dd hh24:mi:ss TZR yyyy", "2020-01-02 10:11:12"},
      {"2020-03-07 10:11:12.34", "yyyy-mm-dd hh24:mi:ss.ff", "2020-03-07 10:11:12.34"},
      {"2020-03-07 10:11:12.012345", "yyyy-mm-dd hh24:mi:ss.ffffff", "2020-03-07 10:11:12.012345"},
      {"2020-03-07 10:11:12.1", "yyyy-mm-dd hh24:mi:ss.f", "2020-03-07 10:11:12"},
      // Spreadsheet serial numbers.
      {"43831", "Excel Date", "2020-01-01"},
      {"43831.5", "Excel DateTime", "2020-01-01 12:00:00"},
      {"0.75", "Excel Time", "18:00:00"},
      {"1", "Excel Date", "1899-12-31"},
      {"no number", "Excel Date", "no number"}, // not midnight
      // Values that do not fit are passed on unchanged, apart from the trim.
      {" 2020-3-7 ", "yyyy-mm-dd", "2020-3-7"},
      {"'2020-3-7'", "yyyy-mm-dd", "'2020-3-7'"},
      {"2020-03-07t10:11:12z", "yyyy-mm-ddThh24:mi:ssZ", "2020-03-07t10:11:12z"},
      {"202003", "yyyymm", "202003"},
      {"ISODate(\"2020-03-07\")", "ISODate", "ISODate(\"2020-03-07\")"},
      {"2020-3-7", "Auto Detect", "2020-3-7"},
      {"2020-3-7", "no such format", "2020-3-7"},
      {"", "yyyy-mm-dd", ""},
      // Every value detected by itself.
      {"2020-3-7", "DETECT PER RECORD", "2020-03-07"},
      {"3/7/20 2:15:00 PM", "Detect per Record", "2020-03-07 14:15:00"},
      {"43831", "detect per record", "2020-01-01"},
      {" garbage ", "detect per record", "garbage"},
  };
  // Each row is streamed as "value as format", so a failure shows the exact input.
  for (const auto& c : cases)
    EXPECT_EQ(parser.ConvertValue(c.value, c.format), c.expected) << c.value << " as " << c.format;
}

// Translation to English happens before matching. When the value does not fit, the original
// untranslated text is returned, and English names are accepted alongside the local ones.
TEST(DateFormatParser, LocalNamesAreTranslatedBeforeMatching) {
  // Each parser takes ownership of its translator through the unique_ptr.
  TSqliteDateFormatParser german(German());
  TSqliteDateFormatParser spanish(Spanish());
  const struct {
    TSqliteDateFormatParser& parser;
    const char* value;
    const char* format;
    const char* expected;
  } cases[] = {
      {german, "07 M\xC3\xA4r 2020", "dd mon yyyy", "2020-03-07"},
      {german, "07 M\xC3\xA4rz 2020", "dd mon yyyy", "2020-03-07"},
      {german, "07 Dez 2020", "dd-mon-yy", "07 Dez 2020"}, // no fit: unchanged, untranslated
      {german, "07-Dez-20", "dd-mon-yy", "2020-12-07"},
      {german, "07 Mar 2020", "dd mon yyyy", "2020-03-07"}, // English on any system
      {spanish, "3/7/20 2:15:00 p. m.", "mm/dd/yy hh:mi:ss AM", "2020-03-07 14:15:00"},
      {spanish, "07 ago 2020", "dd mon yyyy", "2020-08-07"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.parser.ConvertValue(c.value, c.format), c.expected)
        << c.value << " as " << c.format;
}

// Without a destination, only serial-number formats convert, and only they trim their input; any
// other value comes back byte for byte.
TEST(DateFormatParser, ThePlainParserConvertsOnlySerialNumbers) {
  TDateFormatParser parser;
  EXPECT_TRUE(parser.ConvertibleFormats().empty());
  EXPECT_EQ(parser.ConvertValue("3/7/2020", "mm/dd/yyyy"), "3/7/2020");
  EXPECT_EQ(parser.ConvertValue(" 2020-03-07 ", "yyyy-mm-dd"), " 2020-03-07 "); // no trim
  EXPECT_EQ(parser.ConvertValue(" 43831 ", "Excel Date"), "2020-01-01");
  EXPECT_EQ(parser.GetParamFormat("mm/dd/yyyy", 11), "mm/dd/yyyy");
  // Serial 99999999 lies past the year 9999, so the conversion must throw the platform Exception
  // with the message below.
  try {
    parser.ConvertValue("99999999", "Excel Date");
    FAIL() << "a serial beyond the year 9999 must raise";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Invalid date serial number: 99999999");
  }
}

// A fraction is read as parts of a second and scaled to milliseconds: ".34" gives 340 ms, and
// ".123456" is cut to 123 ms. A time with no date lands on 1900-01-01, as do a value that does not
// match and the "Auto Detect" name. A time-zone suffix does not shift the result.
TEST(DateFormatParser, ParseDateTimeGivesTheSerial) {
  TSqliteDateFormatParser parser;
  const struct {
    const char* value;
    const char* format;
    double expected;
  } cases[] = {
      {"2020-03-07 10:11:12.123", "yyyy-mm-dd hh24:mi:ss.fff", Serial(2020, 3, 7, 10, 11, 12, 123)},
      // The fraction is a part of a second, whatever its number of digits.
      {"2020-03-07 10:11:12.34", "yyyy-mm-dd hh24:mi:ss.ff", Serial(2020, 3, 7, 10, 11, 12, 340)},
      {"2020-03-07 10:11:12.123456", "yyyy-mm-dd hh24:mi:ss.ffffff",
       Serial(2020, 3, 7, 10, 11, 12, 123)},
      {"07 Mar 2020", "dd mon yyyy", Serial(2020, 3, 7)},
      {"3/7/20 2:15:00 PM", "mm/dd/yy hh:mi:ss AM", Serial(2020, 3, 7, 14, 15)},
      {"3/7/20 12:15:00 PM", "mm/dd/yy hh:mi:ss AM", Serial(2020, 3, 7, 12, 15)},
      {"3/7/20 12:15:00 AM", "mm/dd/yy hh:mi:ss AM", Serial(2020, 3, 7, 0, 15)},
      {"10:11:12", "hh24:mi:ss", Serial(1900, 1, 1, 10, 11, 12)},
      {"19991231", "yyyymmdd", Serial(1999, 12, 31)},
      {"2020-03-07 10:11:12+02:00", "yyyy-mm-dd hh24:mi:ssTZR", Serial(2020, 3, 7, 10, 11, 12)},
      {"not a date", "yyyy-mm-dd", Serial(1900, 1, 1)},
      {"2020-03-07", "Auto Detect", Serial(1900, 1, 1)},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(parser.ParseDateTime(c.value, c.format), c.expected)
        << c.value << " as " << c.format;

  // Month zero, 29 February in 2021 (not a leap year) and hour 24 each reach the encoder, which
  // raises.
  const struct {
    const char* value;
    const char* format;
    const char* message;
  } failures[] = {
      {"2020-00-07", "yyyy-mm-dd", "Invalid argument to date encode"},
      {"2021-02-29", "yyyy-mm-dd", "Invalid argument to date encode"},
      {"2020-03-07 24:00:00", "yyyy-mm-dd hh24:mi:ss", "Invalid argument to time encode"},
  };
  // ADD_FAILURE records the error but lets the loop go on to the next value.
  for (const auto& f : failures) {
    try {
      parser.ParseDateTime(f.value, f.format);
      ADD_FAILURE() << f.value << " must raise";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), f.message) << f.value;
    }
  }
}

// In the first case, "N/A" and "" leave the conversion answer at "yyyy-mm-dd", while in the second
// a trailing "garbage" turns it into the default. For the type answer, "N/A" gives "Cannot
// Detect". The upper-case "CANNOT DETECT" comes back only when the chosen column holds no
// non-empty sample at all.
TEST(DateFormatParser, ColumnDetectionLetsTheLastUsableSampleDecide) {
  TSqliteDateFormatParser parser;
  const struct {
    TSampleRows samples;
    int column;
    const char* forConversion; // DetectColumnFormat
    const char* forType;       // DetectSampleFormat
  } cases[] = {
      {{{"2020-01-02"}, {"N/A"}, {""}}, 0, "yyyy-mm-dd", "Cannot Detect"},
      {{{"2020-01-02"}, {"garbage"}}, 0, "yyyy-mm-dd hh24:mi:ss", "Cannot Detect"},
      {{{"garbage"}, {"2020-01-02"}}, 0, "yyyy-mm-dd", "yyyy-mm-dd"},
      {{{"1"}, {"2"}, {"17"}}, 0, "Excel Date", "Excel Date"},
      {{{"x", "'07.03.2020'"}, {"y"}}, 1, "dd.mm.yyyy", "dd.mm.yyyy"}, // short row skipped
      {{{"n/a"}}, 0, "yyyy-mm-dd hh24:mi:ss", "Cannot Detect"},
      {{{"", ""}, {"", ""}}, 1, "yyyy-mm-dd hh24:mi:ss", "CANNOT DETECT"},
      {{{"2020-01-02"}}, 1, "yyyy-mm-dd hh24:mi:ss", "CANNOT DETECT"}, // beyond the first row
      {{}, 0, "yyyy-mm-dd hh24:mi:ss", "CANNOT DETECT"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parser.DetectColumnFormat(c.samples, c.column), c.forConversion);
    EXPECT_EQ(parser.DetectSampleFormat(c.samples, c.column), c.forType);
  }
  EXPECT_EQ(parser.DetectValueFormat("garbage"), "Cannot Detect");
  // The OrDefault form replaces "Cannot Detect" with GetDefaultFormat and leaves any detected name
  // as it is.
  EXPECT_EQ(parser.DetectValueFormatOrDefault("garbage"), "yyyy-mm-dd hh24:mi:ss");
  EXPECT_EQ(parser.DetectValueFormatOrDefault("2020-01-02"), "yyyy-mm-dd");
  EXPECT_EQ(parser.GetDefaultFormat(), "yyyy-mm-dd hh24:mi:ss");
}

// There are 89 choices: "Auto Detect", then the 88 detector entries in table order. The SQLite
// parser can convert 84 of the entries.
TEST(DateFormatParser, ChoicesAndNamesFollowTheDestination) {
  TSqliteDateFormatParser sqlite;
  const std::vector<std::string>& choices = sqlite.GetFormatChoices();
  ASSERT_EQ(choices.size(), 89u);
  EXPECT_EQ(choices[0], "Auto Detect");
  EXPECT_EQ(choices[1], "dd/mon/yyyy:hh24:mi:ss TZR");
  EXPECT_EQ(choices[88], "Excel DateTime");
  const std::vector<std::string>& convertible = sqlite.ConvertibleFormats();
  EXPECT_EQ(convertible.size(), 84u);
  EXPECT_NE(std::find(convertible.begin(), convertible.end(), "ISODate"), convertible.end());
  EXPECT_EQ(std::find(convertible.begin(), convertible.end(), "yyyymm"), convertible.end());
  EXPECT_EQ(std::find(convertible.begin(), convertible.end(), "Excel Date"), convertible.end());

  // A destination that translates the names shows and accepts its own names.
  TCapitalNameParser capitals;
  // Index 3 is table entry 3, "mm/dd/yyyy", shown through the capitalising override.
  EXPECT_EQ(capitals.GetFormatChoices()[3], "MM/DD/YYYY");
  // ConvertValue accepts the translated name as well.
  EXPECT_EQ(capitals.ConvertValue("3/7/2020", "MM/DD/YYYY"), "2020-03-07");
  EXPECT_EQ(capitals.DetectColumnFormat({{"2020-01-02"}}, 0), "YYYY-MM-DD");
  // DetectSampleFormat answers with the untranslated table name, while the column and OrDefault
  // forms answer translated.
  EXPECT_EQ(capitals.DetectSampleFormat({{"2020-01-02"}}, 0), "yyyy-mm-dd");
  EXPECT_EQ(capitals.DetectValueFormatOrDefault("2020-01-02"), "YYYY-MM-DD");

  // Table structures create the SQLite parser by name.
  const auto created = TRttiUtil::CreateObjectAs<TDateFormatParser>(
      "USqliteDateFormatParser.TSqliteDateFormatParser", "TDateFormatParser");
  // The parser is created from its registered unit-qualified class name and cast to the base type.
  EXPECT_EQ(created->ClassName(), "TSqliteDateFormatParser");
  EXPECT_EQ(created->ConvertValue("3/7/2020", "mm/dd/yyyy"), "2020-03-07");
}
