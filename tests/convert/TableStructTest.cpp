/*
 * Tests how a table structure classifies sample columns and turns them into field types and date
 * formats. The free sample checks decide number, integer, float and long text per column. The
 * structure also uses the sample to pick types and replace auto-detect date formats. Both sample
 * readers refuse fields without a column, and Clear resets all but the database type and its date
 * parser.
 */
#include "convert/UTableStruct.h"

#include <gtest/gtest.h>

#include "format/UDateFormatParser.h"
#include "platform/Exception.h"

namespace {

// Sample rows of one column.
TSampleRows Column(std::initializer_list<std::string> texts) {
  // Makes one single-column row per text.
  TSampleRows rows;
  for (const auto& text : texts)
    rows.push_back({text});
  return rows;
}

} // namespace

TEST(SampleTests, NumbersIntegersFloatsAndLongTexts) {
  struct Case {
    TSampleRows rows;
    bool number, integer, floating, longText;
  } cases[] = {
      {Column({"12", "7"}), true, true, true, false},
      {Column({"12", "3000000000"}), true, false, true, false}, // beyond 32 bits: a float
      {Column({"1.5", "-2e3"}), true, false, true, false},
      {Column({"N/A", "n/a", ""}), false, false, false, false}, // nothing tested
      {Column({"12", "N/A", ""}), true, true, true, false},
      {Column({"12", "twelve"}), false, false, false, false},
      {Column({std::string(256, 'x')}), false, false, false, true},
      {Column({std::string(255, 'x')}), false, false, false, false},
      {{}, false, false, false, false},
  };
  // Per these cases, N/A in any case and empty values are skipped, a column with nothing left is
  // no kind at all, and one value that is not a number spoils the column.
  for (const auto& c : cases) {
    const std::string label = c.rows.empty() ? "no rows" : c.rows[0][0].substr(0, 12);
    EXPECT_EQ(SampleColumnIsNumber(c.rows, 0), c.number) << label;
    EXPECT_EQ(SampleColumnIsInteger(c.rows, 0), c.integer) << label;
    EXPECT_EQ(SampleColumnIsFloat(c.rows, 0), c.floating) << label;
    EXPECT_EQ(SampleColumnIsLongText(c.rows, 0), c.longText) << label;
  }
  // Asking for a column beyond the row width gives false rather than an error.
  EXPECT_FALSE(SampleColumnIsInteger(Column({"1"}), 1)); // beyond the first row
}

TEST(TableStruct, FieldTypesFromTheSample) {
  TTableStruct table;
  table.SetFieldNames({"id", "big", "price", "born", "stamp", "notes", "name", "missing"});
  const std::string longText(256, 'x');
  const TSampleRows samples = {
      {"12", "3000000000", "1.5", "2021-04-03", "2021-04-03 10:11:12.123", longText, "Ann", "N/A"},
      {"7", "12", "2", "2022-10-17", "2022-10-17 01:02:03.456", "2021-04-03", "Bob", "n/a"},
  };
  // A value beyond 32 bits makes the column a float. Fractional seconds make a timestamp, and one
  // 256-character value makes memo despite a date below it. An all-N/A column falls back to
  // string.
  table.ReadSourceSampleForFieldTypes(samples);
  EXPECT_EQ(table.GetFieldTypeTexts(),
            (std::vector<std::string>{"id=ftInteger", "big=ftFloat", "price=ftFloat",
                                      "born=ftDateTime", "stamp=ftTimeStamp", "notes=ftMemo",
                                      "name=ftString", "missing=ftString"}));
  // The field name lookup ignores case.
  EXPECT_TRUE(table.IsDateTimeField("BORN"));
  EXPECT_FALSE(table.IsDateTimeField("id"));
}

TEST(TableStruct, MoreFieldsThanSampleColumnsAreRefused) {
  TTableStruct table;
  table.SetFieldNames({"a", "b"});
  try {
    table.ReadSourceSampleForFieldTypes({{"1"}});
    FAIL();
  } catch (const Exception& e) {
    // Field b sits at index 1, but the sample has only one column.
    EXPECT_EQ(e.Message(), "TTableStruct.ReadSourceSampleForFieldTypes, FieldName: b FieldIndex: "
                           "1 >  Source Column Count: 1 - 1");
  }
  // Field b gets an auto-detect date format before ReadSourceSample runs; this reader refuses the
  // missing column with the same message form under its own name.
  table.DateFormats.SetValue("b", "Auto Detect");
  try {
    table.ReadSourceSample({{"1"}});
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "TTableStruct.ReadSourceSample, FieldName: b FieldIndex: 1 >  "
                           "Source Column Count: 1 - 1");
  }
}

TEST(TableStruct, AutoDetectFormatsAreReplacedByTheDetectedOnes) {
  TTableStruct table;
  table.SetFieldNames({"born", "name"});
  // "auto detect" is recognised in lower case too.
  table.DateFormats.SetValue("born", "auto detect");
  EXPECT_TRUE(table.HasAutoDetectDateFormat());
  table.ReadSourceSample({{"2021-04-03", "Ann"}, {"2022-10-17", "Bob"}});
  // The detected format takes the place of the auto-detect marker, so none remains afterwards.
  EXPECT_EQ(table.DateFormats.Value("born"), "yyyy-mm-dd");
  EXPECT_FALSE(table.HasAutoDetectDateFormat());
}

TEST(TableStruct, SampleForFileOutputFindsDatesAndNumbers) {
  TTableStruct table;
  table.SetFieldNames({"born", "count", "name"});
  // The stale entry is gone afterwards: DateFormats holds only born, as CRLF-ended name=value
  // text.
  table.DateFormats.SetValue("stale", "x");
  table.ReadSourceSampleForToFile({{"2021-04-03", "12", "Ann"}, {"2022-10-17", "1.5", "Bob"}});
  EXPECT_EQ(table.DateFormats.Text(), "born=yyyy-mm-dd\r\n");
  // count holds "12" and "1.5", so it is a number; born holds dates and name holds text, so
  // neither is.
  EXPECT_EQ(table.NumberFields.Items(), (std::vector<std::string>{"count"}));
}

TEST(TableStruct, ClearKeepsTheDatabaseTypeAndResetsTheWriteMode) {
  TTableStruct table;
  table.SetDBType("Sqlite");
  // The parser is kept to check later that setting the same database type does not replace it.
  TDateFormatParser* parser = &table.DateFormatParser();
  table.TableName = "birds";
  table.WriteMode = "Update";
  table.SetFieldNames({"a"});
  table.Clear();
  // Clear sets WriteMode back to Replace and empties the name and fields, but keeps the database
  // type.
  EXPECT_EQ(table.WriteMode, "Replace");
  EXPECT_EQ(table.TableName, "");
  EXPECT_TRUE(table.FieldNames.Empty());
  EXPECT_EQ(table.DBType(), "Sqlite");
  table.SetDBType("Sqlite");
  EXPECT_EQ(&table.DateFormatParser(), parser); // the same name keeps the parser
  EXPECT_EQ(parser->ClassName(), "TSqliteDateFormatParser");
  // An empty database type gives the generic parser.
  table.SetDBType("");
  EXPECT_EQ(table.DateFormatParser().ClassName(), "TDateFormatParser");
}
