// The table creator: name cleaning and checks, type choices, the exact
// statement layout, creation against a real database, and the decisions of
// the Create Table dialog.
#include <gtest/gtest.h>
#include <regex>

#include "DBFixture.h"
#include "db/UDBDictionary.h"
#include "db/UDefaultFieldType.h"
#include "db/USqlExecutor.h"
#include "db/USqliteTableCreator.h"
#include "db/UTableCreateHelper.h"
#include "platform/Exception.h"
#include "support/RecordingLog.h"

using namespace dbtest;
using namespace testsupport;

namespace {

// Joins count copies of text; a count of zero or less gives an empty string.
std::string Repeat(const std::string& text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i)
    result += text;
  return result;
}

// The DefaultFieldType setting for a scope.
class ScopedDefaultFieldType {
public:
  // Saves the current setting before overwriting it, and the destructor puts it back, so later
  // tests see the original value even when an ASSERT leaves a test early.
  explicit ScopedDefaultFieldType(const std::string& type) : FOld(DefaultFieldType()) {
    SaveDefaultFieldType(type);
  }
  ~ScopedDefaultFieldType() { SaveDefaultFieldType(FOld); }

private:
  std::string FOld;
};

// Remembers the statements; answers false for those that contain failOn.
class RecordingExecutor : public TSqlExecutor {
public:
  // Records every statement, including one that fails, so a test can count how many were tried
  // before creation stopped; an empty failOn lets every statement succeed.
  bool Execute(const std::string& sql) override {
    statements.push_back(sql);
    return failOn.empty() || sql.find(failOn) == std::string::npos;
  }
  std::vector<std::string> statements;
  std::string failOn;
};

// The fields are filled by position as name, type, primaryKey, autoIncrement, notNull, default, so
// {"c","REAL",false,false,true} sets only notNull. TCreateColumnRow uses a different order, which
// Describe converts.
struct Column {
  std::string name;
  std::string type;
  bool primaryKey = false;
  bool autoIncrement = false;
  bool notNull = false;
  std::string defaultValue{};
};

// A description as the dialog fills it.
TTableInfo Describe(const std::string& table, const std::vector<Column>& columns,
                    const std::vector<TCreateIndexRow>& indexes = {}) {
  std::vector<TCreateColumnRow> rows;
  for (const Column& c : columns)
    rows.push_back({c.name, c.type, c.defaultValue, c.notNull, c.primaryKey, c.autoIncrement});
  TTableInfo info;
  TTableCreateHelper::FillTableInfo("", table, rows, indexes, info);
  return info;
}

class TableCreatorTest : public testing::Test {
protected:
  // The creator keeps a pointer to info, which must outlive the build. Only the create table
  // statement is returned; index statements are kept apart in ExtraStatements.
  std::string Build(const TTableInfo& info) {
    creator.SetTableInfo(&info);
    creator.BuildSql();
    return creator.Statement();
  }

  TSqliteTableCreator creator;
};

} // namespace

// Traced rules: surrounding blanks are trimmed, quotes and brackets dropped, apostrophes and '#'
// removed, and each run of other separators becomes one '_' ("Unit Price ($)" gives "Unit_Price_",
// keeping the trailing '_'). In a dotted path a container that only repeats the next part is
// dropped ("books.book.title" gives "book_title"), while unrelated parts are joined
// ("people.person"). Names are cut to 255 characters, so 300 two-byte é leave 255 characters, 510
// bytes.
TEST_F(TableCreatorTest, FieldNamesAreCleaned) {
  const struct {
    std::string name;
    std::string cleaned;
  } cases[] = {
      {"Unit Price ($)", "Unit_Price_"},
      {"  title  ", "title"},
      {"\"[a b]\"", "a_b"},
      {"it's #1", "its_1"},
      {"a|b/c,d;e:f-g+h", "a_b_c_d_e_f_g_h"},
      {"tab\tbed", "tab_bed"},
      {"line<br/>break<br>end", "line_break_end"},
      {"a\xEF\xBC\x88"
       "b\xEF\xBC\x89",
       "a_b_"}, // full-width parentheses
      // Element paths lose their plural containers and repeated prefixes.
      {"books.book.title", "book_title"},
      {"items.item", "item"},
      {"people.person", "people_person"},
      {"ns-item.item.x", "ns_item_x"},
      {"a.b-c.cd", "a_b_cd"},
      // An IRI keeps all its parts.
      {"http://example.org/ns#name", "http___example_org_nsname"},
      {Repeat("x", 300), Repeat("x", 255)},
      {Repeat("\xC3\xA9", 300), Repeat("\xC3\xA9", 255)}, // characters, not bytes
  };
  for (const auto& c : cases)
    EXPECT_EQ(creator.CleanFieldName(c.name), c.cleaned) << c.name;
}

// Dots are only replaced here, so "books.book" keeps both parts; the parentheses around 2021 leave
// no trailing '_'.
TEST_F(TableCreatorTest, TableNamesAreCleanedWithoutPathReduction) {
  EXPECT_EQ(creator.CleanTableName(" my table (2021) "), "my_table_2021");
  EXPECT_EQ(creator.CleanTableName("books.book"), "books_book");
  EXPECT_EQ(creator.CleanTableName("\"[t]\""), "t");
  EXPECT_EQ(creator.CleanTableName(Repeat("t", 256)), Repeat("t", 255));
}

// An empty string means the name is accepted. Otherwise each offending character is listed,
// followed by a space, inside the quotes, so the blank in "a b" yields four spaces. "<br/>" is
// named whole next to its '/', and full-width parentheses pass even though cleaning replaces them.
// Length is counted in characters, so 256 é fail like 256 x.
TEST_F(TableCreatorTest, NameChecksNameTheCharactersFound) {
  const struct {
    std::string name;
    std::string table;
  } cases[] = {
      {"books", ""},
      {"my_table", ""},
      {Repeat("x", 255), ""},
      {"a\xEF\xBC\x88", ""},
      {"a b", "Table Name can not contain char \"    \"."},
      {"a(b)$", "Table Name can not contain char \" ( ) $  \"."},
      {"it's", "Table Name can not contain char \" '  \"."},
      {"a.b-c", "Table Name can not contain char \" . -  \"."},
      {"x<br/>y", "Table Name can not contain char \" / <br/>  \"."},
      {"#a:b", "Table Name can not contain char \" # :  \"."},
      {Repeat("x", 256), "Table Name length can not > 255."},
      {Repeat("\xC3\xA9", 256), "Table Name length can not > 255."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(creator.ValidateTableName(c.name), c.table) << c.name;
  EXPECT_EQ(creator.ValidateFieldName("a:b"), "Field Name can not contain char \" :  \".");
  EXPECT_EQ(creator.ValidateFieldName(Repeat("f", 256)), "Field Name length can not > 255.");
  EXPECT_EQ(creator.ValidateIndexName("i x"), "Index Name can not contain char \"    \".");
  EXPECT_EQ(creator.ValidateIndexName(Repeat("i", 256)), "Index Name length can not > 255.");
}

// IsLargeType trims and ignores case, as " clob " shows. With the setting at TEXT, DefaultType
// follows it and a column with an empty type is written as TEXT, but the first type mode stays
// nvarchar(255).
TEST_F(TableCreatorTest, TypesAndCapabilities) {
  EXPECT_EQ(creator.DataTypes(),
            (std::vector<std::string>{"NVARCHAR(255)", "VARCHAR(255)", "NCHAR(255)", "CHAR(255)",
                                      "DATE", "DATETIME", "NUMERIC", "INTEGER", "BOOLEAN", "REAL",
                                      "TEXT", "NTEXT", "BLOB", "CLOB"}));
  EXPECT_EQ(creator.LargeTypes(), (std::vector<std::string>{"BLOB", "CLOB", "TEXT", "NTEXT"}));
  EXPECT_EQ(creator.DefaultType(), "NVARCHAR(255)");
  EXPECT_EQ(creator.TypeModes(), (std::vector<std::string>{"nvarchar(255)", "clob"}));
  EXPECT_TRUE(creator.IsLargeType(" clob "));
  EXPECT_FALSE(creator.IsLargeType("INTEGER"));
  EXPECT_TRUE(creator.SupportsAutoIncrement());
  EXPECT_TRUE(creator.SupportsDefaultValue());
  EXPECT_TRUE(creator.SupportsNotNull());
  EXPECT_TRUE(creator.SupportsIndexes());
  EXPECT_FALSE(creator.IndexNamesPerTable());
  EXPECT_EQ(creator.MaxTableNameLength(), 255);
  EXPECT_EQ(creator.MaxFieldNameLength(), 255);

  ScopedDefaultFieldType text("TEXT");
  TSqliteTableCreator withSetting;
  EXPECT_EQ(withSetting.DefaultType(), "TEXT");
  // The modes keep the type the setting replaced.
  EXPECT_EQ(withSetting.TypeModes(), (std::vector<std::string>{"nvarchar(255)", "clob"}));
  const TTableInfo info = Describe("t", {{"a", ""}});
  withSetting.SetTableInfo(&info);
  withSetting.BuildSql();
  EXPECT_EQ(withSetting.Statement(), "create table \"t\" (\r\n\"a\" TEXT\r\n)");
}

// The creator is looked up by database type. An unknown type throws a message naming the unit and
// class it searched for.
TEST_F(TableCreatorTest, TheCreatorIsFoundByDatabaseType) {
  auto found = TTableCreator::NewTableCreator("SQLite");
  EXPECT_EQ(found->ClassName(), "TSqliteTableCreator");
  EXPECT_EQ(found->DefaultType(), "NVARCHAR(255)");
  try {
    TTableCreator::NewTableCreator("Postgres");
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Can not find class type: UPostgresTableCreator.TPostgresTableCreator");
  }
}

// An autoincrement key is declared inline, with two spaces after not null, and leaves no
// constraint line and no extra statements; GetSql is the statement plus CRLF.
TEST_F(TableCreatorTest, AnAutoIncrementKeyIsWrittenInline) {
  const TTableInfo info =
      Describe("books", {{"id", "INTEGER", true, true}, {"title", "NVARCHAR(255)"}});
  EXPECT_EQ(Build(info), "create table \"books\" (\r\n"
                         "\"id\" INTEGER not null  PRIMARY KEY AUTOINCREMENT,\r\n"
                         "\"title\" NVARCHAR(255)\r\n"
                         ")");
  EXPECT_TRUE(creator.ExtraStatements().empty());
  EXPECT_EQ(creator.GetSql(), creator.Statement() + "\r\n");
}

// Key columns without autoincrement get "not null " and are gathered into one constraint named pk_
// plus the table, listed in column order.
TEST_F(TableCreatorTest, KeysWithoutAutoIncrementBecomeAConstraint) {
  const TTableInfo info = Describe(
      "books",
      {{"a", "INTEGER", true}, {"b", "NVARCHAR(255)", true}, {"c", "REAL", false, false, true}});
  // "Not Null" ticked on c does not reach the statement.
  EXPECT_EQ(Build(info), "create table \"books\" (\r\n"
                         "\"a\" INTEGER not null ,\r\n"
                         "\"b\" NVARCHAR(255) not null ,\r\n"
                         "\"c\" REAL,\r\n"
                         "CONSTRAINT \"pk_books\" PRIMARY KEY(\"a\",\"b\")\r\n"
                         ")");

  // The constraint's name: blanks removed, "-" made "_"; quoted like
  // every other name.
  EXPECT_NE(Build(Describe("my-books x", {{"a", "INTEGER", true}}))
                .find("CONSTRAINT \"pk_my_booksx\" PRIMARY KEY(\"a\")"),
            std::string::npos);
  EXPECT_NE(Build(Describe("v1.0", {{"a", "INTEGER", true}}))
                .find("CONSTRAINT \"pk_v1.0\" PRIMARY KEY(\"a\")"),
            std::string::npos);
  // An index name keeps the '-' that the constraint name replaces: ix_my-books.
  Build(Describe("my-books", {{"a", "INTEGER"}}, {{"ix", "a", "NON_UNIQUE"}}));
  EXPECT_EQ(creator.ExtraStatements(),
            std::vector<std::string>{"create index \"ix_my-books\" on \"my-books\" (\"a\")"});
}

// email has no type and gets NVARCHAR(255), and it gains not null from the unique index that
// covers it alone; the two-column unique index adds nothing to title or code. The default is
// quoted with its quote doubled.
TEST_F(TableCreatorTest, IndexesDefaultsAndDerivedNotNull) {
  const TTableInfo info = Describe("books",
                                   {{"id", "INTEGER", true},
                                    {"code", "NVARCHAR(255)", false, false, true},
                                    {"email", ""},
                                    {"title", "NVARCHAR(255)", false, false, false, "O'Brien"}},
                                   {{"idx", "code", "NON_UNIQUE"},
                                    {"BOOKS_IDX", "title", "NON_UNIQUE"},
                                    {"ux", "email", "UNIQUE"},
                                    {"by title", "title,code", "UNIQUE"},
                                    {"pkx", "code,id", "UNIQUE"}});
  EXPECT_EQ(Build(info), "create table \"books\" (\r\n"
                         "\"id\" INTEGER not null ,\r\n"
                         "\"code\" NVARCHAR(255),\r\n"
                         "\"email\" NVARCHAR(255) not null ,\r\n"
                         "\"title\" NVARCHAR(255) DEFAULT 'O''Brien' ,\r\n"
                         "CONSTRAINT \"pk_books\" PRIMARY KEY(\"id\")\r\n"
                         ")");
  // Index names get the table appended (idx becomes idx_books) unless they already hold it
  // ignoring case (BOOKS_IDX); blanks are removed ("by title" becomes bytitle_books).
  const std::vector<std::string> indexes = {
      "create index \"idx_books\" on \"books\" (\"code\")",
      "create index \"BOOKS_IDX\" on \"books\" (\"title\")",
      "create unique index \"ux_books\" on \"books\" (\"email\")",
      "create unique index \"bytitle_books\" on \"books\" (\"title\",\"code\")",
  }; // pkx includes the key column id: no statement
  EXPECT_EQ(creator.ExtraStatements(), indexes);
  EXPECT_EQ(creator.GetSql(), creator.Statement() + "\r\n" + indexes[0] + "\r\n" + indexes[1] +
                                  "\r\n" + indexes[2] + "\r\n" + indexes[3] + "\r\n");
}

// Duplicates are compared without regard to case and get the next free number: "A" becomes A_3
// because a and a_2 exist, and the second "a" becomes a_4. long255+"y" is cut to long255, which is
// taken, so it becomes 253 x plus "_2" to stay within 255. The type set under the uncut name still
// applies.
TEST_F(TableCreatorTest, ColumnNamesAreMadeUnique) {
  TTableInfo info;
  info.TableName = "t";
  const std::string long255 = Repeat("x", 255);
  for (const std::string& name :
       std::vector<std::string>{"a", "a_2", "A", "a", long255, long255 + "y"})
    info.ColumnNames.Add(name);
  info.ColumnTypes.SetValue(long255 + "y", "INTEGER");
  EXPECT_EQ(Build(info), "create table \"t\" (\r\n"
                         "\"a\" NVARCHAR(255),\r\n"
                         "\"a_2\" NVARCHAR(255),\r\n"
                         "\"A_3\" NVARCHAR(255),\r\n"
                         "\"a_4\" NVARCHAR(255),\r\n"
                         "\"" +
                             long255 +
                             "\" NVARCHAR(255),\r\n"
                             "\"" +
                             Repeat("x", 253) +
                             "_2\" INTEGER\r\n"
                             ")");
}

// Identifiers are always wrapped in double quotes, so a keyword-like name or one holding ']' stays
// one identifier; the default's quote is doubled.
TEST_F(TableCreatorTest, NamesAndValuesNeverBreakTheStatement) {
  // A column named like the clause still gets its constraint; brackets
  // inside a name cannot end the identifier.
  const TTableInfo info = Describe("order",
                                   {{"primary key", "INTEGER", true},
                                    {"a]b", "TEXT", false, false, false, "x'; drop"},
                                    {"[c]", "REAL"}},
                                   {{"ix", "a]b", "NON_UNIQUE"}});
  EXPECT_EQ(Build(info), "create table \"order\" (\r\n"
                         "\"primary key\" INTEGER not null ,\r\n"
                         "\"a]b\" TEXT DEFAULT 'x''; drop' ,\r\n"
                         "\"[c]\" REAL,\r\n"
                         "CONSTRAINT \"pk_order\" PRIMARY KEY(\"primary key\")\r\n"
                         ")");
  EXPECT_EQ(creator.ExtraStatements(),
            std::vector<std::string>{"create index \"ix_order\" on \"order\" (\"a]b\")"});
}

// The first index takes idx_books, so the second, already named idx_books, is shortened to idx_bo
// and given a random ending of one or two digits, which the regex matches.
TEST_F(TableCreatorTest, IndexNamesThatMeetGetARandomEnding) {
  const TTableInfo info = Describe("books", {{"a", "INTEGER"}, {"b", "INTEGER"}},
                                   {{"idx", "a", "NON_UNIQUE"}, {"idx_books", "b", "NON_UNIQUE"}});
  Build(info);
  ASSERT_EQ(creator.ExtraStatements().size(), 2u);
  EXPECT_EQ(creator.ExtraStatements()[0], "create index \"idx_books\" on \"books\" (\"a\")");
  EXPECT_TRUE(std::regex_match(creator.ExtraStatements()[1],
                               std::regex(R"(create index "idx_bo_\d\d?" on "books" \("b"\))")))
      << creator.ExtraStatements()[1];
}

// CreateTable throws when no executor is set. Statements run in order, table first: a failed
// create table stops at one statement, and a failed i1 index stops after two, so i2 never runs and
// the whole call returns false. i1_t is the built name of index i1 on table t.
TEST_F(TableCreatorTest, IndexStatementsRunOnlyAfterTheTableWasCreated) {
  const TTableInfo info = Describe("t", {{"a", "INTEGER"}, {"b", "INTEGER"}},
                                   {{"i1", "a", "NON_UNIQUE"}, {"i2", "b", "NON_UNIQUE"}});
  creator.SetTableInfo(&info);
  EXPECT_THROW(creator.CreateTable(), Exception); // no executor

  const struct {
    std::string failOn;
    bool created;
    size_t statements;
  } cases[] = {
      {"", true, 3},
      {"create table", false, 1},
      {"i1_t", false, 2}, // an index that fails makes the whole creation fail
  };
  for (const auto& c : cases) {
    RecordingExecutor executor;
    executor.failOn = c.failOn;
    creator.SetExecutor(&executor);
    EXPECT_EQ(creator.CreateTable(), c.created) << c.failOn;
    EXPECT_EQ(executor.statements.size(), c.statements) << c.failOn;
    EXPECT_EQ(executor.statements.at(0), creator.Statement());
  }
}

// Each text is split at its last '=', so an IRI keeps its own '=' in the name. The proposed types
// come from the detected field type; with DefaultFieldType at TEXT, ftString takes the setting
// while ftMemo stays text.
TEST(TableCreateHelper, ProposalsFollowTheDetectedFieldTypes) {
  const struct {
    const char* fieldType;
    const char* proposed;
  } cases[] = {
      {"ftString", "varchar(255)"}, {"ftMemo", "text"},
      {"ftDateTime", "datetime"},   {"ftTimeStamp", "timestamp"},
      {"ftInteger", "integer"},     {"ftFloat", "double"},
      {"ftBoolean", "boolean"},     {"ftLargeint", "bigint"},
      {"ftDate", "date"},           {"ftWideString", "vargraphic(255)"},
      {"ftGuid", "varchar(255)"},
  };
  std::vector<std::string> texts;
  for (const auto& c : cases)
    texts.push_back(std::string("c_") + c.fieldType + "=" + c.fieldType);
  texts.push_back("http://x.org/?a=b=ftInteger"); // an IRI may hold "="
  // Made before the call so it captures the debug lines naming both database types.
  RecordingLog log;
  const TColumnProposal proposal = TTableCreateHelper::ProposeColumns(texts, "Sqlite");
  ASSERT_EQ(proposal.size(), std::size(cases) + 1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(proposal[i].name, std::string("c_") + cases[i].fieldType);
    EXPECT_EQ(proposal[i].value, cases[i].proposed) << cases[i].fieldType;
  }
  EXPECT_EQ(proposal.back().name, "http://x.org/?a=b");
  EXPECT_EQ(proposal.back().value, "integer");
  EXPECT_TRUE(log.Has("[debug]\tSource DB Type: Query"));
  EXPECT_TRUE(log.Has("[debug]\tDest DB Type: Sqlite"));

  ScopedDefaultFieldType text("TEXT");
  EXPECT_EQ(TTableCreateHelper::ProposeColumns({"s=ftString", "m=ftMemo"}, "Sqlite"),
            (TColumnProposal{{"s", "TEXT"}, {"m", "text"}}));
}

// LoadProposal cleans names and appends _001 on a clash ignoring case: "a_b" meets "a_b" from "a
// b", and "A.B" meets "a_b" and then "a_b_001", giving A_B_001_001. An empty proposed type becomes
// the creator's default, and every flag starts off.
TEST(TableCreateHelper, TheProposalGivesCleanUniqueRowsAndTypeModes) {
  TSqliteTableCreator creator;
  TTableCreateHelper helper;
  helper.SetTableCreator(&creator);
  std::vector<TCreateColumnRow> rows = helper.LoadProposal(
      {{"a b", "varchar(255)"}, {"a_b", ""}, {"Unit Price ($)", "double"}, {"A.B", "integer"}});
  std::vector<std::string> names;
  std::vector<std::string> types;
  for (const auto& row : rows) {
    names.push_back(row.Name);
    types.push_back(row.Type);
    EXPECT_FALSE(row.NotNull || row.PrimaryKey || row.AutoIncrement || !row.DefaultValue.empty());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"a_b", "a_b_001", "Unit_Price_", "A_B_001_001"}));
  EXPECT_EQ(types,
            (std::vector<std::string>{"varchar(255)", "NVARCHAR(255)", "double", "integer"}));

  // "clob" sets every row's type; "Auto Detect" restores each proposed type, and a row added by
  // hand, having none, gets an empty type.
  rows.push_back({"added", "REAL"});
  helper.ApplyTypeMode(rows, "clob");
  for (const auto& row : rows)
    EXPECT_EQ(row.Type, "clob");
  helper.ApplyTypeMode(rows, "Auto Detect");
  types.clear();
  for (const auto& row : rows)
    types.push_back(row.Type);
  EXPECT_EQ(types, (std::vector<std::string>{"varchar(255)", "NVARCHAR(255)", "double", "integer",
                                             ""})); // a row added by hand has no proposal
}

// ValidateForm returns only the first failure, with its place and zero-based row, while the
// message counts rows from 1. Names are trimmed first, so " " is missing and "id " duplicates
// "id". Duplicates ignore case and are reported at the later row. Large types are refused as keys
// in any case.
TEST(TableCreateHelper, TheFormChecksStopAtTheFirstFailure) {
  using enum TCreateTableCheck::TPlace;
  TSqliteTableCreator creator;
  TTableCreateHelper helper;
  helper.SetTableCreator(&creator);
  const std::vector<TCreateColumnRow> good = {{"id", "INTEGER"}};
  const struct {
    std::string table;
    std::vector<TCreateColumnRow> columns;
    std::vector<TCreateIndexRow> indexes;
    std::string message;
    TCreateTableCheck::TPlace place;
    int row;
  } cases[] = {
      {"t", good, {}, "", cpNone, -1},
      {" ", good, {}, "Please input Table Name", cpTableName, -1},
      {"a b", good, {}, "Table Name can not contain char \"    \".", cpTableName, -1},
      {"t", {}, {}, "No Field, Please add", cpColumns, -1},
      {"t",
       {{"id", "INTEGER"}, {" ", "TEXT"}},
       {},
       "Please input Field Name, Row: 2",
       cpColumns,
       1},
      {"t",
       {{"id", "INTEGER"}, {"a-b", "TEXT"}},
       {},
       "Field Name can not contain char \" -  \". Row: 2",
       cpColumns,
       1},
      {"t", {{"id", " "}}, {}, "Please select Data Type, Row: 1", cpColumns, 0},
      {"t",
       {{"id", "INTEGER"}, {"b", "BLOB", "", false, true}},
       {},
       "can not set primary key to data type BLOB",
       cpColumns,
       1},
      {"t",
       {{"b", "clob", "", false, true}},
       {},
       "can not set primary key to data type clob",
       cpColumns,
       0},
      {"t",
       {{"id", "INTEGER"}, {"id ", "TEXT"}},
       {},
       "Duplicate column name \"id\" at row 1 and row 2",
       cpColumns,
       1},
      {"t",
       {{"id", "INTEGER"}, {"x", "TEXT"}, {"ID", "TEXT"}},
       {},
       "Duplicate column name \"ID\" at row 1 and row 3",
       cpColumns,
       2},
      {"t", good, {{" ", "id"}}, "Please input Index Name, Row: 1", cpIndexes, 0},
      {"t",
       good,
       {{"i", "id"}, {"i x", "id"}},
       "Index Name can not contain char \"    \". Row: 2",
       cpIndexes,
       1},
      {"t", good, {{"i", " "}}, "Please input Columns, Row: 1", cpIndexes, 0},
      {"t",
       good,
       {{"i", "id"}, {"I", "id"}},
       "Duplicate index name \"I\" at row 1 and row 2",
       cpIndexes,
       1},
  };
  for (const auto& c : cases) {
    const TCreateTableCheck check = helper.ValidateForm(c.table, c.columns, c.indexes);
    EXPECT_EQ(check.Message, c.message);
    EXPECT_EQ(check.Place, c.place) << c.message;
    EXPECT_EQ(check.Row, c.row) << c.message;
    EXPECT_EQ(check.Valid(), c.message.empty());
  }
}

namespace {

// The creator runs its statements through the fixture's real SQLite executor, so tests read the
// result back through the dictionary.
class CreateTableTest : public DBFixture {
protected:
  CreateTableTest() {
    creator.SetExecutor(&factory.GetSqlExecutor());
    helper.SetTableCreator(&creator);
  }

  TSqliteTableCreator creator;
  TTableCreateHelper helper;
};

} // namespace

// The table name " books " is trimmed. Inserting only email gives id 1 from the autoincrement and
// title its default. The dictionary reads types back in lower case and finds email not null
// through its unique index. StructOf maps NUMERIC to ftFloat.
TEST_F(CreateTableTest, TheCreatedTableIsSeenByTheDictionaryAndTheStructure) {
  const std::vector<TCreateColumnRow> columns = {
      {"id", "INTEGER", "", false, true, true},
      {"title", "NVARCHAR(255)", "O'Brien"},
      {"email", "VARCHAR(255)"},
      {"born", "DATE"},
      {"price", "NUMERIC"},
  };
  const std::vector<TCreateIndexRow> indexes = {{"ux", "email", "UNIQUE"},
                                                {"by_title", "title,born", "NON_UNIQUE"}};
  ASSERT_TRUE(helper.CreateFromForm("", " books ", columns, indexes));

  TDBDictionary& dictionary = factory.GetDictionary();
  EXPECT_EQ(dictionary.GetTables(""), std::vector<std::string>{"books"});
  Exec("insert into books (email) values ('a@b')");
  auto info = dictionary.GetTableInfo("", "books");
  EXPECT_EQ(info->ColumnNames.Items(),
            (std::vector<std::string>{"id", "title", "email", "born", "price"}));
  EXPECT_EQ(info->ColumnTypes.Text(), "id=integer\r\ntitle=nvarchar(255)\r\nemail=varchar(255)\r\n"
                                      "born=date\r\nprice=numeric\r\n");
  EXPECT_TRUE(info->IsPrimaryKey("id"));
  EXPECT_TRUE(info->IsAutoIncrement("id"));
  EXPECT_TRUE(info->IsNotNull("email"));
  EXPECT_FALSE(info->IsNotNull("title"));
  EXPECT_EQ(info->DefaultValues.Value("title"), "O'Brien");
  EXPECT_EQ(info->IndexColumns.Value("ux_books"), "email");
  EXPECT_EQ(info->IndexKinds.Value("ux_books"), "UNIQUE");
  EXPECT_EQ(info->IndexColumns.Value("by_title_books"), "title,born");
  EXPECT_EQ(info->IndexKinds.Value("by_title_books"), "NON_UNIQUE");
  EXPECT_EQ(Rows("select id, title from books"),
            (std::vector<std::vector<std::string>>{{"integer:1", "text:O'Brien"}}));

  const auto tableStruct = StructOf("books", "Append");
  EXPECT_EQ(tableStruct->OriginFieldNames.Items(), info->ColumnNames.Items());
  EXPECT_EQ(tableStruct->FieldType("id"), ftInteger);
  EXPECT_EQ(tableStruct->FieldType("title"), ftString);
  EXPECT_EQ(tableStruct->FieldType("born"), ftDate);
  EXPECT_EQ(tableStruct->FieldType("price"), ftFloat);
}

// PreviewSql builds both statements without running them. Creation throws on the existing table,
// and because index statements run only after the table is created, no index exists afterwards.
TEST_F(CreateTableTest, ARejectedTableRunsNoIndexStatement) {
  Exec("create table books (x INTEGER)");
  const std::string preview =
      helper.PreviewSql("", "books", {{"a", "INTEGER"}}, {{"ix", "a", "NON_UNIQUE"}});
  EXPECT_EQ(preview, "create table \"books\" (\r\n\"a\" INTEGER\r\n)\r\n"
                     "create index \"ix_books\" on \"books\" (\"a\")\r\n");
  try {
    helper.CreateFromForm("", "books", {{"a", "INTEGER"}}, {{"ix", "a", "NON_UNIQUE"}});
    FAIL();
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("already exists"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(Column("select count(*) from sqlite_master where type = 'index'"),
            std::vector<std::string>{"integer:0"});
}

// Bracket quoting in the insert reaches the same column as the double-quoted name, and the default
// is stored exactly as typed.
TEST_F(CreateTableTest, AwkwardNamesAndValuesStillCreateTheTable) {
  ASSERT_TRUE(helper.CreateFromForm("", "order",
                                    {{"primary key", "INTEGER", "", false, true},
                                     {"a]b", "TEXT", "x'; drop table order; --"},
                                     {"[c]", "REAL"}},
                                    {{"ix", "a]b", "NON_UNIQUE"}}));
  Exec("insert into [order] ([primary key]) values (7)");
  EXPECT_EQ(Rows("select * from \"order\""),
            (std::vector<std::vector<std::string>>{
                {"integer:7", "text:x'; drop table order; --", "null:"}}));
  auto info = factory.GetDictionary().GetTableInfo("", "order");
  EXPECT_EQ(info->ColumnNames.Items(), (std::vector<std::string>{"primary key", "a]b", "[c]"}));
  EXPECT_TRUE(info->IsPrimaryKey("primary key"));
  EXPECT_EQ(info->IndexColumns.Value("ix_order"), "a]b");
}
