/*
 * Tests a shared detector that runs a numbered table of regular-expression entries, in order,
 * against prepared text. It reports the format name of the first entry that matches, or "Cannot
 * Detect" when none does. One test pins the table's size, the distinctness of its names and
 * patterns, and selected entries by number. Another checks the detected format for each row of
 * kDetectCases, and a third checks PrepareText on its own. The last test rebuilds the first match
 * by brute force through MatchEntry and compares it with DetectFormat, so any shortcut the
 * detector takes must still pick the same entry.
 */
#include "format/UDateFormatDetector.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A function-local static is built on the first call only, so the table is constructed once and
// every test reads the same instance.
TDateFormatDetector& Detector() {
  static TDateFormatDetector detector;
  return detector;
}

// One row of kDetectCases: the raw value and the exact name DetectFormat must return. The last
// test also reuses the values as input for its brute-force comparison.
struct TDetectCase {
  const char* value;
  const char* expected;
};

// Values with the format they must be detected as; each row names the
// rule it guards.
const TDetectCase kDetectCases[] = {
    {"01/02/2020", "mm/dd/yyyy"}, // month first: entry 3 precedes "dd/mm/yyyy"
    {"13/02/2020", "dd/mm/yyyy"},
    {"2020-01-02", "yyyy-mm-dd"},
    {"2020-01-02 10:11:12", "yyyy-mm-dd hh24:mi:ss"},
    {"2020-01-02T10:11:12Z", "yyyy-mm-ddThh24:mi:ssZ"},
    {"2020-01-02t10:11:12z", "yyyy-mm-ddThh24:mi:ssZ"}, // upper-cased before matching
    {"20200102", "yyyymmdd"},
    {"19991231", "yyyymmdd"},
    {"21000102", "Cannot Detect"}, // only the centuries 19 and 20
    {"12345", "Excel Date"},
    {"7", "Excel Date"},
    {"0.25", "Excel Time"},
    {"43831.5", "Excel DateTime"},
    {"123456", "Cannot Detect"},
    {"ISODate(\"2020-01-02T10:11:12Z\")", "ISODate"},
    {"isodate whatever", "ISODate"},
    {"'2020-01-02'", "yyyy-mm-dd"},
    {"\"'2020-01-02'\"", "yyyy-mm-dd"}, // double quotes first, then single
    {"'\"2020-01-02\"'", "Cannot Detect"},
    {"  2020-01-02\t\r\n", "yyyy-mm-dd"},
    {"' 2020-01-02'", "Cannot Detect"},           // no second trim inside the quotes
    {"2020/01/02 10:11:12.123", "Cannot Detect"}, // entry 26 needs literal dots
    {"21-03-05 10:30", "dd-mm-yy hh24:mi"},
    {"07 Mar 2020", "dd mon yyyy"},
    {"07 march 2020", "dd mon yyyy"},
    {"Mar 07 2020 10:30PM", "mon dd yyyy hh:miAM"},
    {"Mar 7, 2020", "mon dd, yyyy"},
    {"10/Oct/2000:13:55:36 -0700", "dd/mon/yyyy:hh24:mi:ss TZR"},
    {"Sat, 07 Mar 2020", "dy, dd mon yyyy"},
    {"Sat Mar 07 2020 10:11:12 GMT+0100", "dy mon dd yyyy hh24:mi:ss GMTTZR"},
    {"3/7/20 2:15:00 PM", "mm/dd/yy hh:mi:ss AM"},
    {"2020-03-07 10:11:12.34", "yyyy-mm-dd hh24:mi:ss.ff"},
    {"2020-03-07 10:11:12+02:00", "yyyy-mm-dd hh24:mi:ssTZR"},
    {"2020-03-07 10:11:12.1234567 +02:00", "yyyy-mm-dd hh24:mi:ss.fffffff TZR"},
    {"2020-03-07 10:11:12 UTC", "yyyy-mm-dd hh24:mi:ss UTC"},
    {"07.03.2020.", "dd.mm.yyyy."},
    {"2020_03_07 10_11_12", "yyyy_mm_dd hh24_mi_ss"},
    {"202003", "yyyymm"},
    {"200307", "yymmdd"}, // yymmdd comes before yyyymm
    {"2020-13", "Cannot Detect"},
    {"10:11:12", "hh24:mi:ss"},
    {"20200307101112", "yyyymmddhh24miss"},
    {"|1/02/2020", "dd/mm/yyyy"}, // "[1|2]" takes the bar, as written
    {"", "Cannot Detect"},
    {"not a date", "Cannot Detect"},
};

} // namespace

// The table has 88 entries, checked here by count, by a round trip through the name index, and by
// spot checks of entries by their 1-based number.
TEST(DateFormatDetector, TableHoldsTheFormatsInOrderWithTheirPatterns) {
  TDateFormatDetector& detector = Detector();
  // ASSERT ends the test when the size is wrong, so the loop and the numbered cases below cannot
  // index past a shorter table.
  ASSERT_EQ(detector.Count(), 88);
  std::set<std::string> patterns;
  for (int i = 0; i < detector.Count(); ++i) {
    patterns.insert(detector.Pattern(i));
    // Each index must map back to itself through its name, so two entries sharing one name would
    // fail at one of the two indices.
    EXPECT_EQ(detector.IndexOfFormat(detector.FormatName(i)), i);
  }
  // The set drops repeats, so a size of 88 proves that no two entries share a pattern.
  EXPECT_EQ(patterns.size(), 88u) << "keys are distinct";
  // "Auto Detect" is offered as a choice to users but is not a table entry, so the lookup yields
  // -1.
  EXPECT_EQ(detector.IndexOfFormat("Auto Detect"), -1);

  const struct {
    int number; // 1-based, as the table is numbered
    const char* name;
    const char* pattern;
  } cases[] = {
      {1, "dd/mon/yyyy:hh24:mi:ss TZR",
       R"(^([1|2][0-9]|3[0-1]|0?[0-9])/([^\d\s\-\\]*)/(\d{4}):(2[0-4]|1[0-9]|0?[0-9]):([0-5]?[0-9]):(0?[0-9]|[1-5][0-9])\s+[+|-]?(2[0-4]|1[0-9]|0?[0-9]):?([0-5]?[0-9])?$)"},
      {2, "mon dd yyyy hh:miAM",
       R"(^([^\d\s\-\\]*)\s+([1|2][0-9]|3[0-1]|0?[0-9])\s+(\d{4})\s+(2[0-4]|1[0-9]|0?[0-9]):([0-5]?[0-9])([^\d\s]*)$)"},
      {14, "yyyymmdd", R"(^(19|20)(\d{2})(1[0-2]|0[0-9])([1|2][0-9]|3[0-1]|0[0-9])$)"},
      {21, "yyyymmdd hh24:mi:ss",
       R"(^(\d{4})(1[0-2]|0[0-9])([1|2][0-9]|3[0-1]|0[0-9])\s+(2[0-4]|1[0-9]|0?[0-9]):([0-5]?[0-9]):(0?[0-9]|[1-5][0-9])$)"},
      {22, "yyyy-mm-dd hh24:mi:ss.f",
       R"(^(\d{4})-(1[0-2]|0?[0-9])-([1|2][0-9]|3[0-1]|0?[0-9])\s+(2[0-4]|1[0-9]|0?[0-9]):([0-5]?[0-9]):(0?[0-9]|[1-5][0-9])\.(\d)$)"},
      {39, "yyyy-mm", R"(^(\d{4})-(1[0-2]|0[0-9])$)"},
      {55, "dy, dd mon yyyy",
       R"(^\w{3},\s+([1|2][0-9]|3[0-1]|0?[0-9])\s+([^\d\s\-\\]*)\s+(\d{4})$)"},
      {57, "dy mon dd yyyy hh24:mi:ss GMTTZR",
       R"(^\w{3}\s+([^\d\s\-\\]*)\s+([1|2][0-9]|3[0-1]|0?[0-9])\s+(\d{4})\s+(2[0-4]|1[0-9]|0?[0-9]):([0-5]?[0-9]):(0?[0-9]|[1-5][0-9])\s+(GMT)[+|-]?(2[0-4]|1[0-9]|0?[0-9]):?([0-5]?[0-9])?$)"},
      {59, "ISODate", "^ISODATE"},
      {62, "yyyy-mm-ddThh24:mi:ssZ",
       R"(^(\d{4})-(1[0-2]|0?[0-9])-([1|2][0-9]|3[0-1]|0?[0-9])T(2[0-4]|1[0-9]|0?[0-9]):([0-5]?[0-9]):(0?[0-9]|[1-5][0-9])Z$)"},
      {86, "Excel Time", R"(^0\.(\d*)$)"},
      {87, "Excel Date", R"(^(\d{1,5})$)"},
      {88, "Excel DateTime", R"(^(\d{1,5})\.(\d*)$)"},
  };
  // number - 1 turns the 1-based entry number into the index that FormatName and Pattern take; the
  // streamed label shows which row failed.
  for (const auto& c : cases) {
    EXPECT_EQ(detector.FormatName(c.number - 1), c.name) << c.number;
    EXPECT_EQ(detector.Pattern(c.number - 1), c.pattern) << c.name;
  }
}

// Several rows share an expected name, so the failure message carries the value itself.
TEST(DateFormatDetector, TheFirstMatchingEntryNamesTheFormat) {
  for (const TDetectCase& c : kDetectCases)
    EXPECT_EQ(Detector().DetectFormat(c.value), c.expected) << "value: " << c.value;
}

// PrepareText is static and needs no table. It trims blanks including \t, \r and \n, upper-cases
// the text, and strips enclosing quotes. A lone quote is kept because one character cannot both
// open and close, while two quotes leave the empty string.
TEST(DateFormatDetector, PreparesTheTextBeforeMatching) {
  const struct {
    const char* value;
    const char* prepared;
  } cases[] = {
      {" \t2020-01-02t10:11z\r\n", "2020-01-02T10:11Z"},
      {"\"a\"\"b\"", "A\"B"}, // doubled quote inside becomes one
      {"'it''s'", "IT'S"},
      {"\"'x'\"", "X"}, // double quotes, then single quotes
      {"'x\"", "'X\""}, // not enclosed: unchanged
      {"\"", "\""},
      {"\"\"", ""},
      {"7 m\xC3\xA4rz", "7 M\xC3\x84RZ"}, // non-ASCII letters upper-cased too
  };
  // Each row is checked on its own; the streamed input identifies the failing case.
  for (const auto& c : cases)
    EXPECT_EQ(TDateFormatDetector::PrepareText(c.value), c.prepared) << c.value;
}

// The detector skips entries whose pattern cannot match the text's kinds of
// characters; that must never change which entry wins.
TEST(DateFormatDetector, SkippingEntriesNeverHidesTheFirstMatch) {
  // The reference answer below uses only Count, MatchEntry and FormatName, which are independent
  // of however DetectFormat chooses to skip entries.
  TDateFormatDetector& detector = Detector();
  // Candidate values are the detection cases plus the extra values below.
  std::vector<std::string> values;
  for (const TDetectCase& c : kDetectCases)
    values.push_back(c.value);
  // The extra values sit near the edges between entries: different fraction lengths, AM/PM before
  // and after the time, mixed separators, time-zone suffixes, lone trailing dots, bars, signs and
  // bytes that are not valid UTF-8. The "12 d\xC3\xA9" "c. 2020" pair is one value split into two
  // literals, because a hex escape would otherwise swallow the following hex digit 'c'.
  const char* const more[] = {"Mar 07 2020 10:11:12:123PM",
                              "07 Mar 2020 10:11:12:123",
                              "10:11:12:123",
                              "10:11:12 pm",
                              "2020-01-02 10:11",
                              "2020-01-02 10:11:12.1",
                              "2020-01-02 10:11:12.123",
                              "2020-01-02T10:11:12.123",
                              "2020.01.02 10:11:12.123",
                              "2020 01 02 10:11:12",
                              "01/02/20",
                              "20.01.02",
                              "02.01.20",
                              "02-01-20",
                              "02 Jan 20",
                              "Jan 2, 20",
                              "01-02-20",
                              "20/01/02",
                              "2020-01",
                              "01/02/20 10:11:12 AM",
                              "02/01/2020 10:11:12",
                              "01.02.2020 10.11.12",
                              "2020/01/02 10:11",
                              "02/01/2020 10:11",
                              "02-Jan-20",
                              "2020/01/02 AM 10:11:12",
                              "2020-01-02 PM 10:11:12",
                              "2020-01-02-10.11.12.123456",
                              "2020-01-02 10:11:12.123456",
                              "2020-01-02 10:11:12.1234567",
                              "2020-01-02 10:11:12.123456789",
                              "2020-01-02 10:11:12.123456+01:00",
                              "Thu, 02 Jan 2020 10:11:12 +0100",
                              "Thu Jan 02 10:11:12 +0100 2020",
                              "2020-01-02 10:11:12Z",
                              "2020-01-02T10:11:12.123Z",
                              "2020-01-02T10:11:12.123456Z",
                              "2020-01-02T10:11:12.123456",
                              "2020-01-02T10:11:12",
                              "2020-01-02T10:11:12+01:00",
                              "2020-01-02T10:11:12.123-0100",
                              "02.01.2020. 10:11:12",
                              "02.01.2020 10:11:12",
                              "2020/01/02 10:11:12",
                              "01/02/20 10:11:12",
                              "01/02/2020 10:11:12 PM",
                              "02/01/2020 10:11:12 PM",
                              "01/02/20 10:11 AM",
                              "02/01/2020 10.11",
                              "2020_01_02_10:11:12",
                              "2020_01_02 10:11:12",
                              "2020:01:02",
                              "2020:01:02 10:11:12",
                              "2020:01:02 10:11:12+01",
                              "0.",
                              "99999.",
                              "2020-01-02\n",
                              "\"2020-01-02\n\"",
                              "1|-02-2020",
                              "2020-01-02 10:11:12 ||",
                              "+5",
                              "12 d\xC3\xA9"
                              "c. 2020",
                              "\xFF\xFE",
                              "02 m\xFF 2020"};
  for (const char* value : more)
    values.push_back(value);
  // For each value, the first entry in table order whose MatchEntry succeeds is the expected name.
  for (const std::string& value : values) {
    // MatchEntry is fed prepared text, so the value is prepared once here, just as DetectFormat
    // prepares it.
    const std::string prepared = TDateFormatDetector::PrepareText(value);
    // The default stands when no entry matches, which mirrors the "Cannot Detect" answer.
    std::string firstMatch(kCannotDetect);
    for (int i = 0; i < detector.Count(); ++i)
      if (detector.MatchEntry(i, prepared)) {
        firstMatch = detector.FormatName(i);
        // Stopping at the first hit keeps the earliest entry, which is the rule that DetectFormat
        // must follow.
        break;
      }
    // DetectFormat takes the raw value and prepares it itself, then must agree with the
    // brute-force scan.
    EXPECT_EQ(detector.DetectFormat(value), firstMatch) << "value: " << value;
  }
}
