// Statement texts, parameter names and the per-column value rules.
#include <gtest/gtest.h>

#include "db/UDBTableStruct.h"
#include "db/USqlCreator.h"
#include "db/USqliteDBHelper.h"
#include "platform/Exception.h"
#include "support/RecordingLog.h"

using namespace testsupport;

namespace {

// A destination structure without a database: names, types, formats.
class SqlCreatorTest : public testing::Test {
protected:
  // Every test starts from the Sqlite dialect and a table named t, so the expected statements
  // quote names with double quotes and begin with "t" unless a test renames the table.
  SqlCreatorTest() {
    tableStruct.SetDBType("Sqlite");
    tableStruct.TableName = "t";
  }

  // The types are recorded before the name list is set, and the creator is handed a pointer to
  // tableStruct rather than a copy, so later changes to tableStruct reach the next statement the
  // creator builds.
  void Columns(const std::vector<std::pair<std::string, TFieldType>>& columns) {
    std::vector<std::string> names;
    for (const auto& [name, type] : columns) {
      names.push_back(name);
      tableStruct.SetFieldType(name, type);
    }
    tableStruct.SetFieldNames(names);
    creator.SetTableStruct(&tableStruct);
  }

  // Building the write statement is also what sets up the creator's per-column state (parameter
  // names, classification, number categories), so tests call this before asking about columns,
  // even when they ignore the text.
  std::string WriteSql(const std::string& loadType) {
    tableStruct.WriteMode = loadType;
    return creator.BuildWriteSql();
  }

  // Declared before creator so it is constructed first and destroyed after the creator that points
  // to it.
  TDBTableStruct tableStruct;
  TSqlCreator creator;
};

} // namespace

// Characters that would break a statement become underscores, CR and LF are dropped, and
// everything from a slash on is cut, so "/x" leaves nothing between "p_" and "_0". The cleaned
// part is cut to 26 characters, which keeps the whole name at 30: "p_" plus 26 letters plus "_0".
// Non-ASCII letters are kept as they are.
TEST(SqlCreatorNames, ParamNamesAreCleanedPrefixedAndCut) {
  const struct {
    const char* column;
    const char* param;
  } cases[] = {
      {"first name", "p_first_name_0"},
      {"ab:cd/ef", "p_ab_cd_0"},
      {".-:\"\\?|`~!@#$%^&*()[]<>'x", "p_________________________x_0"},
      {"line\r\nbreak", "p_linebreak_0"},
      {"/x", "p__0"},
      {"abcdefghijklmnopqrstuvwxyz0123456789", "p_abcdefghijklmnopqrstuvwxyz_0"},
      {"Gr\xC3\xB6\xC3\x9F"
       "e",
       "p_Gr\xC3\xB6\xC3\x9F"
       "e_0"},
      // Characters outside the list that would still break the statement.
      {"a,b;c+d=e{f}\tg", "p_a_b_c_d_e_f__g_0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TSqlCreator::MakeParamName(c.column), c.param) << c.column;
}

// The third argument is the width of the "_nnn" ending. "name_2" with width 2 becomes "name_3".
// "p_a_0" ends in "_0", which is two characters rather than four, so "_001" is appended. A
// 30-character name with a limit of 30 is cut to 26 characters before the ending is added.
TEST(SqlCreatorNames, UniqueNamesCountUpFromTheNumberTheNameEndsIn) {
  // With the "yz" added below, name30 is 30 characters, exactly the limit used in the cases.
  const std::string thirty = "p_abcdefghijklmnopqrstuvwx_0"; // 28 characters
  const std::string name30 = thirty + "yz";
  const struct {
    std::string name;
    int max;
    int suffix;
    std::string expected;
  } cases[] = {
      {"p_a_0", 30, 4, "p_a_0_001"},
      {name30, 30, 4, name30.substr(0, 26) + "_001"},
      {name30.substr(0, 26) + "_001", 30, 4, name30.substr(0, 26) + "_002"},
      {name30.substr(0, 26) + "_099", 30, 4, name30.substr(0, 26) + "_100"},
      {"name_2", 6, 2, "name_3"},
      {"name", 255, 4, "name_001"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TSqlCreator::MakeUniqueName(c.name, c.max, c.suffix), c.expected) << c.name;
}

// Replace in any case, and an empty load type, give the same plain insert as Append; the trailing
// space and the CR LF are part of the expected text.
TEST_F(SqlCreatorTest, LoadTypesGiveTheirStatements) {
  Columns({{"a", ftInteger}, {"b", ftString}});
  const std::string insert = "insert into \"t\" (\"a\",\"b\") \r\n  values (:p_a_0,:p_b_0) ";
  EXPECT_EQ(WriteSql("Append"), insert);
  EXPECT_EQ(WriteSql("Replace"), insert);
  EXPECT_EQ(WriteSql("REPLACE"), insert);
  EXPECT_EQ(WriteSql(""), insert);

  // The key "A" matches column "a" regardless of case. The key column goes to the where clause and
  // every other column to the set part.
  tableStruct.UpdateKey = "A";
  EXPECT_EQ(WriteSql("Update"), "update \"t\" set \"b\"=:p_b_0\r\nwhere \"a\"=:p_a_0 ");
  // The upsert text is the helper's GetUpsertSql output, checked directly at the end of this file.
  EXPECT_EQ(WriteSql("upsert"), "INSERT OR REPLACE INTO \"t\" (\"a\",\"b\")\r\nVALUES (:p_a_0,:p_b_0)");
  EXPECT_EQ(creator.BuildTruncateSql(), "truncate table \"t\"");
  EXPECT_EQ(creator.BuildDeleteSql(), "delete from \"t\"");
}

// When the key is the only column, the set part is empty. When the key names no column, the where
// clause is left out and UpdateKeyIsMapped turns false.
TEST_F(SqlCreatorTest, AnUpdateOfItsKeyAloneHasAnEmptySetPart) {
  Columns({{"id", ftInteger}});
  tableStruct.UpdateKey = "id";
  EXPECT_EQ(WriteSql("Update"), "update \"t\" set \r\nwhere \"id\"=:p_id_0 ");
  EXPECT_TRUE(creator.UpdateKeyIsMapped());
  tableStruct.UpdateKey = "other";
  EXPECT_EQ(WriteSql("Update"), "update \"t\" set \"id\"=:p_id_0\r\n");
  EXPECT_FALSE(creator.UpdateKeyIsMapped());
}

// Only double quotes count as quoting: "[my col]" keeps its brackets inside the quotes, and
// embedded double quotes are doubled. Schema and table names are trimmed before quoting.
TEST_F(SqlCreatorTest, NamesAreQuotedOneWayAndQualifiedByASchema) {
  Columns({{"[my col]", ftString}, {"my \"col\"", ftString}});
  tableStruct.SchemaName = " main ";
  tableStruct.TableName = " books ";
  EXPECT_EQ(WriteSql("Append"), "insert into \"main\".\"books\" (\"[my col]\",\"my \"\"col\"\"\") "
                                "\r\n  values (:p__my_col__0,:p_my__col__0) ");
  EXPECT_EQ(creator.GetQualifiedTableName(), "\"main\".\"books\"");
}

// Both names clean to "p_a_b_0", so the second gets "_001". Substituting column 0 must not touch
// ":p_a_b_0_001", even though that placeholder starts with ":p_a_b_0".
TEST_F(SqlCreatorTest, CleanedNamesThatClashGetNumbersAndSubstituteApart) {
  Columns({{"a b", ftString}, {"a-b", ftString}});
  const std::string sql = WriteSql("Append");
  EXPECT_EQ(creator.GetParamName(0), "p_a_b_0");
  EXPECT_EQ(creator.GetParamName(1), "p_a_b_0_001");
  EXPECT_EQ(creator.SubstituteValue(sql, 0, "x"),
            "insert into \"t\" (\"a b\",\"a-b\") \r\n  values ('x',:p_a_b_0_001) ");
  EXPECT_EQ(creator.SubstituteValue(creator.SubstituteValue(sql, 0, "x"), 1, "y"),
            "insert into \"t\" (\"a b\",\"a-b\") \r\n  values ('x','y') ");
}

// Lookups by name ignore case ("D" finds d). ftShortint counts as a number. An index past the
// columns (9 of 5) gives ftUnknown rather than failing.
TEST_F(SqlCreatorTest, ColumnsAreClassifiedByTheirFieldTypes) {
  Columns({{"d", ftDateTime}, {"n", ftFloat}, {"m", ftMemo}, {"s", ftString}, {"i", ftShortint}});
  WriteSql("Append");
  EXPECT_TRUE(creator.IsDateColumn("D"));
  EXPECT_TRUE(creator.IsNumberColumn("n"));
  EXPECT_TRUE(creator.IsNumberColumn("i"));
  EXPECT_TRUE(creator.IsLobColumn("m"));
  EXPECT_TRUE(creator.HasLobColumns());
  EXPECT_FALSE(creator.IsDateColumn("s") || creator.IsNumberColumn("s") ||
               creator.IsLobColumn("s"));
  EXPECT_EQ(creator.GetFieldType(4), ftShortint);
  EXPECT_EQ(creator.GetFieldType(9), ftUnknown);
}

// With no field types, a date format marks a date column and NumberFields marks a number column.
// Once source field types are given, they decide instead: s becomes a number column and n stops
// being one.
TEST_F(SqlCreatorTest, WithoutFieldTypesDateFormatsAndNumberFieldsClassify) {
  tableStruct.SetFieldNames({"d", "n", "s"});
  tableStruct.DateFormats.SetValue("d", "yyyy-mm-dd");
  tableStruct.NumberFields.Add("n");
  creator.SetTableStruct(&tableStruct);
  WriteSql("Append");
  EXPECT_TRUE(creator.IsDateColumn("d"));
  EXPECT_TRUE(creator.IsNumberColumn("n"));
  EXPECT_FALSE(creator.IsNumberColumn("s"));

  creator.SetSourceFieldTypes({{"s", ftInteger}, {"d", ftString}});
  WriteSql("Append");
  EXPECT_TRUE(creator.IsNumberColumn("s"));
  EXPECT_FALSE(creator.IsNumberColumn("n")); // the source's number columns win
}

// A NULL text matches the whole value regardless of case, so "NULLS" is not NULL. A column with no
// NULL text never matches, even the word NULL.
TEST_F(SqlCreatorTest, NullTextsAndNullDates) {
  Columns({{"a", ftString}, {"b", ftString}});
  tableStruct.NullValues.SetValue("a", "NULL");
  WriteSql("Append");
  EXPECT_TRUE(creator.IsNullValue("A", "null"));
  EXPECT_TRUE(creator.IsNullValueAt(0, "Null"));
  EXPECT_FALSE(creator.IsNullValue("a", "NULLS"));
  EXPECT_FALSE(creator.IsNullValue("b", "NULL")); // no NULL text for b
  EXPECT_FALSE(creator.IsNullValueAt(1, "NULL"));

  // These all count as empty dates; a single space, a time without seconds or a date alone of
  // zeros do not.
  for (const char* text :
       {"", "-", "--", "null", "N/A", "n/a", "1899-12-31", "1899-12-31 00:00:00", "1900-01-01",
        "1900-01-01 00:00:00", "0000-00-00 00:00:00.0", "00-00-0000", "0/0/0 0:0:0.0"})
    EXPECT_TRUE(TSqlCreator::IsNullDate(text)) << text;
  for (const char* text : {"NULL", " ", "1900-01-02", "1900-01-01 00:00", "0000-00-00"})
    EXPECT_FALSE(TSqlCreator::IsNullDate(text)) << text;
}

// The first value parsed for a column fixes how commas are read for the rest of the conversion.
// For qty, "12,5" fixes the comma as the decimal mark, so "1,234" becomes 1.234 too. For n, an
// empty first value fixes the normal reading, so "1,234" becomes 1234.
TEST_F(SqlCreatorTest, TheFirstValueOfANumberColumnDecidesItsCategory) {
  Columns({{"qty", ftFloat}, {"n", ftInteger}});
  WriteSql("Append");
  RecordingLog log;
  EXPECT_EQ(creator.ParseNumber(0, "12,5", "DB"), "12.5");
  EXPECT_EQ(creator.ParseNumber(0, "1,234", "DB"), "1.234"); // still European
  EXPECT_TRUE(log.Has("[debug]\tIn TSqlCreator.ParseNumber, qty => nfNethedland"));
  // The category is logged once per column, not once per value.
  EXPECT_EQ(log.Count("[debug]\tIn TSqlCreator.ParseNumber, qty"), 1);
  EXPECT_EQ(creator.ParseNumber(1, "", "DB"), "");
  EXPECT_EQ(creator.ParseNumber(1, "1,234", "DB"), "1234"); // an empty first value: normal
  // Rebuilding the statement clears the categories, so qty reads "1,234" as 1234 this time.
  WriteSql("Append");                                       // a new conversion classifies again
  EXPECT_EQ(creator.ParseNumber(0, "1,234", "DB"), "1234");
}

TEST_F(SqlCreatorTest, SubstitutedLiterals) {
  Columns({{"d", ftDate}, {"n", ftInteger}, {"s", ftString}, {"f", ftBoolean}});
  tableStruct.DateFormats.SetValue("d", "mm/dd/yyyy");
  tableStruct.NullValues.SetValue("s", "NULL");
  tableStruct.NullValues.SetValue("f", "none");
  const struct {
    int column;
    const char* value;
    const char* literal;
  } cases[] = {
      {0, "03/15/2021", "'2021-03-15'"},
      {0, "1900-01-01", "null"},
      {0, "N/A", "null"},
      {0, "", "null"},
      {1, "N/A", "null"},
      {1, "nan", "null"},
      {1, "--", "null"},
      {1, "(12)", "12"},
      {1, " 42 ", "42"},
      {2, "O'Brien", "'O''Brien'"},
      {2, "Tom '& Jerry", "'Tom ''& Jerry'"}, // kept as it is
      {2, "two\r\nlines", "'two\r\nlines'"},
      {2, "null", "null"},
      {2, "NULL", "null"},
      {2, "", "''"},
      {3, "yes", "1"},
      {3, "", "null"},
      {3, "NONE", "null"}, // a NULL text is NULL in every column type
  };
  // Each expected text is the statement with the column's placeholder replaced by the literal, so
  // only the substituted spot is compared differently from the statement.
  const std::string sql = WriteSql("Append");
  for (const auto& c : cases) {
    const std::string result = creator.SubstituteValue(sql, c.column, c.value);
    const std::string placeholder = ":" + creator.GetParamName(c.column);
    std::string expected = sql;
    expected.replace(expected.find(placeholder), placeholder.size(), c.literal);
    EXPECT_EQ(result, expected) << c.value;
  }
}

TEST_F(SqlCreatorTest, ABooleanLiteralThatIsNoNumberRaises) {
  Columns({{"f", ftBoolean}});
  const std::string sql = WriteSql("Append");
  // A boolean value that is already a number goes in unquoted; "maybe" cannot become one and
  // raises.
  EXPECT_EQ(creator.SubstituteValue(sql, 0, "1"), "insert into \"t\" (\"f\") \r\n  values (1) ");
  EXPECT_THROW(creator.SubstituteValue(sql, 0, "maybe"), Exception);
}

// The Sqlite dialect quotes with double quotes, doubles embedded quotes and single quotes, and
// keeps brackets, semicolons and comment markers inside the quotes. It commits every 1000 rows in
// a transaction, has no string-to-date function, and writes parameters and LOB parameters alike as
// a colon plus the name.
TEST(SqliteDBHelper, DialectAnswers) {
  TSqliteDBHelper helper;
  EXPECT_EQ(helper.QuoteName("my col"), "\"my col\"");
  EXPECT_EQ(helper.QuoteName("\"my col\""), "\"\"\"my col\"\"\"");
  EXPECT_EQ(helper.QuoteName("a[b]; --"), "\"a[b]; --\"");
  EXPECT_EQ(helper.EscapeString("it's 'x'"), "it''s ''x''");
  EXPECT_EQ(helper.AddLimit("select * from \"t\"", 100), "select * from \"t\" limit 100");
  EXPECT_EQ(helper.GetQualifiedName("", " books "), "\"books\"");
  EXPECT_EQ(helper.GetQualifiedName("s", "t"), "\"s\".\"t\"");
  EXPECT_TRUE(helper.UseTransaction());
  EXPECT_EQ(helper.GetCommitCount(), 1000);
  EXPECT_FALSE(helper.HasStringToDateFunction());
  EXPECT_EQ(helper.GetStringToDateFunction(ftDate), "");
  EXPECT_EQ(helper.GetTestConnectionSql(), "");
  EXPECT_EQ(helper.GetParamExpression("p_a_0", "Sqlite"), ":p_a_0");
  EXPECT_EQ(helper.GetLobParamExpression("p_a_0", "Sqlite"), ":p_a_0");
  EXPECT_EQ(helper.GetBlobTypeName(), "BLOB");
  EXPECT_EQ(helper.GetClobTypeName(), "CLOB");
  EXPECT_EQ(helper.GetUpsertSql("", "t", {":p_a_0", ":p_b_0"}, {"a", "b"}, "a"),
            "INSERT OR REPLACE INTO \"t\" (\"a\",\"b\")\r\nVALUES (:p_a_0,:p_b_0)");
}
