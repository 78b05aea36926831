/*
 * Tests a table date-format matcher that gives a field a format only when its table reports the
 * field as a date/time field. It then asks the table's parser to detect the format from sample
 * rows. Empty or unreadable samples fall back to the parser default "yyyy-mm-dd hh24:mi:ss". The
 * tests build the matcher over a fake table, over a pair of lambdas for a table without a parser,
 * and over the real TTableStruct. They also show that the base TDateFormatMatcher answers empty
 * from Match even when it has a parser.
 */
#include "format/UDateFormatMatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "convert/UTableStruct.h"
#include "format/USqliteDateFormatParser.h"
#include "format/UTableDateFormatMatcher.h"

namespace {

// Stands in for the destination table structure: a parser and field types.
class TFakeTable {
public:
  // This returns the member by reference, so the matcher's GetParser must equal this address, as
  // checked after the cases.
  TDateFormatParser& DateFormatParser() { return FParser; }
  // map::at throws std::out_of_range for an unknown name, and the "MISSING" case expects that
  // exception to come out of Match.
  bool IsDateTimeField(const std::string& name) const { return FDateFields.at(name); }

private:
  TSqliteDateFormatParser FParser;
  // Only "CREATED" counts as a date field; "ID" stands for an INTEGER column.
  std::map<std::string, bool> FDateFields = {{"ID", false}, {"CREATED", true}};
};

} // namespace

TEST(DateFormatMatcher, MatchesOnlyDateFieldsOfATable) {
  TFakeTable table;
  TTableDateFormatMatcher matcher(table);
  const struct {
    const char* field;
    TSampleRows samples;
    const char* expected;
  } cases[] = {
      {"ID", {{"2020-01-02"}}, ""}, // INTEGER field: no format whatever the values
      {"CREATED", {{""}, {""}}, "yyyy-mm-dd hh24:mi:ss"},
      {"CREATED", {{"'07.03.2020'"}}, "dd.mm.yyyy"},
      {"CREATED", {{"junk"}}, "yyyy-mm-dd hh24:mi:ss"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(matcher.Match(c.field, 0, c.samples), c.expected) << c.field;
  // The field lookup runs for an unknown name too, and its exception passes through Match.
  EXPECT_THROW(matcher.Match("MISSING", 0, {{"2020-01-02"}}), std::out_of_range);
  EXPECT_EQ(matcher.GetParser(), &table.DateFormatParser());
  // The 89 choices are "Auto Detect" followed by the 88 detector entries.
  EXPECT_EQ(matcher.GetFormatChoices().size(), 89u);
}

// The base matcher is disabled and Match answers empty, yet DetectFieldFormat still uses the
// parser. Without a parser the list of choices is empty.
TEST(DateFormatMatcher, TheGenericMatcherAnswersNothing) {
  TSqliteDateFormatParser parser;
  TDateFormatMatcher withParser(&parser);
  TDateFormatMatcher withoutParser;
  EXPECT_FALSE(withParser.IsEnabled());
  EXPECT_EQ(withParser.Match("CREATED", 0, {{"2020-01-02"}}), "");
  EXPECT_EQ(withParser.DetectFieldFormat(0, {{"2020-01-02"}}), "yyyy-mm-dd");
  EXPECT_EQ(withParser.GetFormatChoices().front(), "Auto Detect");
  EXPECT_TRUE(withoutParser.GetFormatChoices().empty());

  // A table matcher whose structure has no parser yet matches nothing.
  TTableDateFormatMatcher noParser([]() -> TDateFormatParser* { return nullptr; },
                                   [](const std::string&) { return true; });
  // The parser getter returns nullptr, so Match answers empty even though the field counts as a
  // date field.
  EXPECT_EQ(noParser.Match("CREATED", 0, {{"2020-01-02"}}), "");
}

TEST(DateFormatMatcher, WorksOverTheTableStructure) {
  TTableStruct table;
  table.SetDBType("Sqlite"); // the SQLite parser, created by name
  table.SetFieldType("ID", ftInteger);
  table.SetFieldType("CREATED", ftDateTime);
  TTableDateFormatMatcher matcher(table);
  // The parser is chosen from the database type set above and is checked here by class name.
  EXPECT_EQ(matcher.GetParser()->ClassName(), "TSqliteDateFormatParser");
  EXPECT_EQ(matcher.Match("ID", 0, {{"2020-01-02"}}), "");
  // The column value is detected as "dd.mm.yyyy" because "ID" is an integer field and "CREATED" a
  // date-time field.
  EXPECT_EQ(matcher.Match("CREATED", 0, {{"07.03.2020"}}), "dd.mm.yyyy");
}
