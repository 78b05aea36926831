// The SQLite writer and its executor against a real database file: binding
// rules, statement and error texts, load types, the commit interval.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "DBFixture.h"
#include "db/USqliteWriter.h"
#include "platform/Exception.h"
#include "support/ErrorMessage.h"
#include "support/GeneratedLocale.h"
#include "support/RecordingLog.h"

using namespace dbtest;
using namespace testsupport;

namespace {

// Table t holds one column per declared type, so each binding group, integer, real, boolean, date
// and text, can be tried on its own column; the writer shares the fixture's connection.
class WriterTest : public DBFixture {
protected:
  WriterTest() {
    Exec("create table t (i INTEGER, s NVARCHAR(255), r REAL, b BOOLEAN, d DATE, dt DATETIME, "
         "big BIGINT, m TEXT, bl BLOB, sh SMALLINT, c NUMERIC, ts TIMESTAMP)");
    writer.SetConnection(&Connection());
  }

  // The writer keeps only the address of the table structure, so the fixture owns it in current;
  // assigning current frees the previous structure before the writer is pointed at the new one.
  void Use(std::unique_ptr<TDBTableStruct> tableStruct) {
    current = std::move(tableStruct);
    writer.SetTableStruct(current.get());
  }

  // The rows through the writer as the converter hands them over: the
  // error of each row, empty for a row that was written.
  std::vector<std::string> WriteRows(const std::vector<std::vector<std::string>>& rows) {
    // The writer is used as set up by the last Use call.
    return WriteThrough(writer, rows);
  }

  // Counts the commits of the writer's connection into commits, until
  // sqlite3_commit_hook is cleared.
  void CountCommits(int& commits) {
    // Returning 0 lets each commit go ahead; a nonzero return would turn the commit into a
    // rollback. The hook keeps the address of commits, so callers clear it before that int goes
    // out of scope.
    sqlite3_commit_hook(
        Connection().Handle(),
        [](void* context) {
          ++*static_cast<int*>(context);
          return 0;
        },
        &commits);
  }

  std::unique_ptr<TDBTableStruct> current;
  TSqliteWriter writer;
};

} // namespace

// Each case maps a single column, so every row holds one value and the stored type shows how that
// value was bound.
TEST_F(WriterTest, ValuesAreBoundByTheGroupOfTheirColumnType) {
  const struct {
    const char* column;
    const char* value;
    const char* stored; // typeof:value
    // An empty format means no date format for the column.
    const char* format = "";
    // nullptr sets no NullValues entry at all, so only the built-in NULL texts apply: "NULL" on i
    // is then invalid, as the next test shows.
    const char* nullText = nullptr;
  } cases[] = {
      {"i", "42", "integer:42"},
      {"i", "(42)", "integer:42"}, // parentheses do not make it negative
      {"i", " 7 ", "integer:7"},
      {"i", "1,234", "integer:1234"},
      {"i", "12345678901", "integer:12345678901"},
      {"i", "-9223372036854775808", "integer:-9223372036854775808"},
      {"i", "123456789012345678901", "real:1.23456789012346e+20"}, // beyond 64 bits: by affinity
      {"i", "", "null:"},
      {"i", "n/a", "null:"},
      {"i", "--", "null:"},
      {"i", "NULL", "null:", "", "NULL"},
      {"sh", "5", "integer:5"},
      {"s", "", "text:"}, // an empty text is no NULL
      {"s", "NULL", "text:NULL"},
      {"s", "null", "null:"},
      {"s", "(null)", "null:"},
      {"s", "Null", "null:", "", "NULL"},
      {"s",
       "Gr\xC3\xBC\xC3\x9F"
       "e",
       "text:Gr\xC3\xBC\xC3\x9F"
       "e"},
      {"r", "1,234.5", "real:1234.5"},
      {"r", "(3.5)", "real:3.5"},
      {"r", "N/A", "null:"},
      {"c", "2.50", "real:2.5"},
      {"big", "9007199254740993", "integer:9007199254740993"}, // beyond a double's precision
      {"big", "1.5", "real:1.5"},
      {"b", "yes", "integer:1"},
      {"b", "Y", "integer:1"},
      {"b", "On", "integer:1"},
      {"b", "TRUE", "integer:1"},
      {"b", "2", "integer:1"},
      {"b", "No", "integer:0"},
      {"b", "n", "integer:0"},
      {"b", "OFF", "integer:0"},
      {"b", "false", "integer:0"},
      {"b", "0", "integer:0"},
      {"b", "", "null:"},
      {"b", "N/A", "null:"},
      {"d", "03/15/2021", "text:2021-03-15", "mm/dd/yyyy"},
      {"d", " 2021-03-15 ", "text:2021-03-15"},
      {"d", "1900-01-01", "null:", "yyyy-mm-dd"},
      {"d", "0000-00-00 00:00:00.0", "null:"},
      {"d", "N/A", "null:"},
      {"dt", "2021-03-15 5:06:07", "text:2021-03-15 05:06:07", "yyyy-mm-dd hh24:mi:ss"},
      {"ts", "1899-12-31", "null:"},
      {"m", "long text \xE2\x82\xAC", "text:long text \xE2\x82\xAC"},
      {"bl", "abc", "blob:abc"},
  };
  // The cases mark the edges: for s, "NULL" stays text unless it is the NULL text, while "null"
  // and "(null)" become NULL; for i, the value past 64 bits is stored by the column's affinity;
  // 1900-01-01, 1899-12-31 and the zero date become NULL.
  for (const auto& c : cases) {
    // A fresh structure per case keeps one case's date format or NULL text from reaching the next.
    auto tableStruct = StructOf("t", "Append", {c.column});
    tableStruct->DateFormats.SetValue(c.column, c.format);
    if (c.nullText)
      tableStruct->NullValues.SetValue(c.column, c.nullText);
    Use(std::move(tableStruct));
    // ASSERT ends the loop at the first case whose row fails, so later rows are not read against a
    // missing one.
    ASSERT_EQ(WriteRows({{c.value}}), std::vector<std::string>{""}) << c.column << " " << c.value;
    // Rows build up across cases, so the newest rowid is the case's row; ifnull turns NULL into ''
    // so a NULL reads "null:", and Column adds the "text:" prefix because the concatenation is
    // text.
    EXPECT_EQ(Column("select typeof(" + std::string(c.column) + ") || ':' || ifnull(" + c.column +
                     ", '') from t order by rowid desc limit 1"),
              std::vector<std::string>{std::string("text:") + c.stored})
        << c.column << " " << c.value;
  }
}

TEST_F(WriterTest, AValueThatCannotBeBoundFailsItsRowOnly) {
  Use(StructOf("t", "Append", {"i", "b", "r"}));
  // Only the last row is valid; each other row has one bad value, and the message names the first
  // column that fails to bind.
  const auto errors = WriteRows({{"abc", "1", "1"},
                                 {"1", "maybe", "1"},
                                 {"1", "1", "x"},
                                 {"3.5", "1", "1"},
                                 {"NULL", "1", "1"},
                                 {"not a number", "1", "1"},
                                 {"2020-01-02", "1", "1"},
                                 {"2", "no", "0.5"}});
  EXPECT_EQ(errors,
            (std::vector<std::string>{
                "TOneByOneExecutor.SetValue i\r\n'abc' is not a valid integer value",
                "TOneByOneExecutor.SetValue b\r\n'maybe' is not a valid boolean value",
                "TOneByOneExecutor.SetValue r\r\n'x' is not a valid floating point value",
                "TOneByOneExecutor.SetValue i\r\n'3.5' is not a valid integer value",
                "TOneByOneExecutor.SetValue i\r\n'NULL' is not a valid integer value",
                // Long texts are no numbers either.
                "TOneByOneExecutor.SetValue i\r\n'not a number' is not a valid integer value",
                "TOneByOneExecutor.SetValue i\r\n'2020-01-02' is not a valid integer value", ""}));
  // A row that fails binding leaves nothing behind: the table holds the last row only.
  EXPECT_EQ(Rows("select i, b, r from t"),
            (std::vector<std::vector<std::string>>{{"integer:2", "integer:0", "real:0.5"}}));
}

// Reusing id 1 makes the second insert hit the primary key; the error text is the statement, an
// empty line, then SQLite's message, with parameters named :p_<column>_0.
TEST_F(WriterTest, AFailedStatementGivesTheStatementAnEmptyLineAndTheMessage) {
  Exec("create table u (id INTEGER PRIMARY KEY, name TEXT NOT NULL, born DATE)");
  auto tableStruct = StructOf("u", "Append");
  tableStruct->DateFormats.SetValue("born", "mm/dd/yyyy");
  Use(std::move(tableStruct));
  RecordingLog log;
  const auto errors = WriteRows({{"1", "a", "03/15/2021"}, {"1", "b", "03/16/2021"}});
  EXPECT_EQ(errors[1], "insert into \"u\" (\"id\",\"name\",\"born\") \r\n"
                       "  values (:p_id_0,:p_name_0,:p_born_0) \r\n"
                       "\r\n"
                       "UNIQUE constraint failed: u.id");
  // On a failed statement the log lists each date column with the raw text of the failing row.
  EXPECT_TRUE(log.Has("[error]\tIn TUniDBWriter.Write, All Date: born=>\"03/16/2021\"    "));
  // The first row stays written; only the failing row is lost.
  EXPECT_EQ(Column("select name from u"), std::vector<std::string>{"text:a"});
}

// Two rows fail on the duplicate id 0, yet only the first gets a date log line.
TEST_F(WriterTest, TheDateLogIsWrittenForTheFirstTwentyOneRowsOnly) {
  Exec("create table u (id INTEGER PRIMARY KEY, born DATE)");
  Use(StructOf("u", "Append"));
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 20; ++i)
    rows.push_back({std::to_string(i), "2020-01-01"});
  rows.push_back({"0", "2020-02-20"}); // fails at row index 20: logged
  rows.push_back({"20", "2020-01-01"});
  rows.push_back({"0", "2020-02-21"}); // fails at row index 21: not logged
  RecordingLog log;
  WriteRows(rows);
  EXPECT_EQ(log.Count("[error]\tIn TUniDBWriter.Write, All Date: "), 1);
  EXPECT_TRUE(log.Has("[error]\tIn TUniDBWriter.Write, All Date: born=>\"2020-02-20\"    "));
}

// BeforeWork prepares the insert, so an unknown column fails there, before any row, and leaves no
// transaction open.
TEST_F(WriterTest, AMappedColumnTheTableLacksFailsBeforeAnyRow) {
  auto tableStruct = StructOf("t", "Append", {"i", "nope"});
  Use(std::move(tableStruct));
  try {
    writer.BeforeWork();
    FAIL() << "BeforeWork accepted a column the table does not have";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "insert into \"t\" (\"i\",\"nope\") \r\n"
                               "  values (:p_i_0,:p_nope_0) \r\n"
                               "\r\n"
                               "table t has no column named nope");
  }
  EXPECT_FALSE(Connection().InTransaction());
}

// Both refusals come from BeforeWork: a Replace with no mapped columns, and an Update whose key is
// not among the mapped columns.
TEST_F(WriterTest, NoColumnsAndAnUnmappedUpdateKeyAreRefused) {
  Exec("insert into t (i, s) values (1, 'kept'), (2, 'kept')");
  auto tableStruct = StructOf("t", "Replace");
  tableStruct->FieldNames.Clear();
  Use(std::move(tableStruct));
  EXPECT_THROW(
      {
        try {
          writer.BeforeWork();
        } catch (const Exception& error) {
          EXPECT_EQ(error.Message(), "FieldNames is not init.");
          throw;
        }
      },
      Exception);

  Use(StructOf("t", "Update", {"i", "s"}, "id"));
  try {
    writer.BeforeWork();
    FAIL() << "an update without its key among the columns was accepted";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "Please check Update Key: id");
  }
  // The refused Replace deleted nothing: both old rows remain.
  EXPECT_EQ(Column("select s from t"), (std::vector<std::string>{"text:kept", "text:kept"}));
}

TEST_F(WriterTest, LoadTypes) {
  Exec("create table k (id INTEGER PRIMARY KEY, name TEXT, note TEXT DEFAULT 'dflt')");
  Exec("insert into k values (1, 'one', 'old'), (2, 'two', 'old')");

  Use(StructOf("k", "Append", {"id", "name"}));
  WriteRows({{"3", "three"}});
  EXPECT_EQ(Column("select count(*) from k"), std::vector<std::string>{"integer:3"});

  // Lowercase "update" and the key "ID" still work on id; the row with id 9 matches nothing, so it
  // adds no row and reports no error.
  Use(StructOf("k", "update", {"name", "id"}, "ID"));
  EXPECT_EQ(WriteRows({{"ONE", "1"}, {"none", "9"}}), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(Column("select name || '/' || note from k order by id"),
            (std::vector<std::string>{"text:ONE/old", "text:two/old", "text:three/dflt"}));

  // The old row is deleted and a new one inserted: unmapped columns get defaults.
  Use(StructOf("k", "Upsert", {"id", "name"}, "id"));
  // Id 2 exists and is replaced, so its note falls back to 'dflt'; id 4 is new.
  WriteRows({{"2", "TWO"}, {"4", "four"}});
  EXPECT_EQ(Column("select name || '/' || note from k order by id"),
            (std::vector<std::string>{"text:ONE/old", "text:TWO/dflt", "text:three/dflt",
                                      "text:four/dflt"}));

  // Replace empties the table before its first rows, so only id 7 remains.
  Use(StructOf("k", "Replace", {"id", "name"}));
  WriteRows({{"7", "seven"}});
  EXPECT_EQ(Column("select id from k"), std::vector<std::string>{"integer:7"});
  WriteRows({}); // no rows: still emptied
  EXPECT_EQ(Column("select count(*) from k"), std::vector<std::string>{"integer:0"});
}

TEST_F(WriterTest, EveryLoadTypeTakesAnyTableAndColumnName) {
  // Quotes, brackets, a statement end, a comment start and blanks: names
  // that once ended an identifier early or hid SQL of their own.
  const std::string table = "we\"ird' [t]; --x";
  const std::vector<std::string> columns = {"a\"b", "c'd", "[e]", "f;g", "h -- i", "j]k"};
  // Inside a quoted identifier a double quote is written twice, which is how the table and the
  // column a"b are spelt here.
  Exec("create table \"we\"\"ird' [t]; --x\" (\"a\"\"b\" INTEGER PRIMARY KEY, \"c'd\" TEXT, "
       "\"[e]\" TEXT, \"f;g\" TEXT, \"h -- i\" TEXT, \"j]k\" TEXT)");
  Exec("create table other (secret TEXT)");
  Exec("insert into other values ('do not copy')");
  const std::string select =
      "select \"a\"\"b\" || '/' || \"c'd\" || '/' || \"[e]\" || '/' || \"f;g\" || '/' || "
      "\"h -- i\" || '/' || \"j]k\" from \"we\"\"ird' [t]; --x\" order by 1";
  struct Case {
    const char* loadType;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> stored;
  } cases[] = {
      {"Append", {{"1", "x", "y", "z", "u", "v"}}, {"text:1/x/y/z/u/v"}},
      {"Update", {{"1", "X", "Y", "Z", "U", "V"}}, {"text:1/X/Y/Z/U/V"}},
      {"Upsert", {{"1", "p", "q", "r", "s", "t"}, {"2", "a", "b", "c", "d", "e"}},
       {"text:1/p/q/r/s/t", "text:2/a/b/c/d/e"}},
      {"Replace", {{"3", "k", "l", "m", "n", "o"}}, {"text:3/k/l/m/n/o"}},
  };
  for (const auto& c : cases) {
    // The key a"b is the INTEGER PRIMARY KEY that Update and Upsert match on.
    Use(StructOf(table, c.loadType, columns, "a\"b"));
    // A vector of empty strings as long as the rows means every row was written.
    EXPECT_EQ(WriteRows(c.rows), std::vector<std::string>(c.rows.size())) << c.loadType;
    EXPECT_EQ(Column(select), c.stored) << c.loadType;
  }
  // The other table is untouched whatever the names hold.
  EXPECT_EQ(Column("select secret from other"), std::vector<std::string>{"text:do not copy"});
}

TEST_F(WriterTest, AReplaceThatFailsBeforeItsFirstCommitKeepsTheOldRows) {
  Exec("create table k (id INTEGER PRIMARY KEY, name TEXT)");
  Exec("insert into k values (1, 'old')");
  // A column the table lacks: the statement is refused before anything is deleted.
  Use(StructOf("k", "Replace", {"id", "nme"}));
  // MessageOf gives the message of what BeforeWork threw; the failure comes while preparing,
  // before the delete.
  EXPECT_NE(MessageOf([&] { writer.BeforeWork(); }).find("table k has no column named nme"),
            std::string::npos);
  EXPECT_EQ(Column("select name from k"), std::vector<std::string>{"text:old"});
  // The rows of a Replace that breaks off before its first commit are lost,
  // and with them the deletion.
  Use(StructOf("k", "Replace", {"id", "name"}));
  writer.BeforeWork();
  writer.NewRecord();
  writer.SetValue(0, "2");
  writer.SetValue(1, "new");
  writer.Write();
  // The Rollback undoes the insert and the delete, which run in the same uncommitted transaction.
  Connection().Rollback(); // what a killed process leaves behind
  EXPECT_EQ(Column("select name from k"), std::vector<std::string>{"text:old"});
}

TEST_F(WriterTest, TheTableIsEmptiedByADeleteInTheFirstTransaction) {
  Exec("insert into t (i) values (1)");
  Use(StructOf("t", "Replace", {"i"}));
  std::vector<std::string> statements;
  // SQLITE_TRACE_STMT calls back as each statement starts, and sqlite3_sql gives its text as
  // prepared, so the list shows the order of BEGIN, the delete and the insert.
  sqlite3_trace_v2(
      Connection().Handle(), SQLITE_TRACE_STMT,
      [](unsigned, void* context, void* statement, void*) {
        static_cast<std::vector<std::string>*>(context)->push_back(
            sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
        return 0;
      },
      &statements);
  WriteRows({{"5"}});
  // The trace is cleared before statements goes out of scope.
  sqlite3_trace_v2(Connection().Handle(), 0, nullptr, nullptr);
  // The DELETE runs inside the transaction of the first rows ("truncate
  // table" does not even compile).
  ASSERT_GE(statements.size(), 3u);
  EXPECT_EQ(statements[0], "BEGIN");
  EXPECT_EQ(statements[1], "delete from \"t\"");
  EXPECT_EQ(Column("select i from t"), std::vector<std::string>{"integer:5"});
}

TEST_F(WriterTest, TwentyFiveHundredRowsAreCommittedAfterOneAndTwoThousandAndAtTheEnd) {
  Use(StructOf("t", "Append", {"i"}));
  int commits = 0;
  CountCommits(commits);
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 2500; ++i)
    rows.push_back({std::to_string(i)});
  // The bad row at index 500 makes 2501 rows, 2500 of them good, so the commit points fall on the
  // writer's row count, not the loop index.
  rows.insert(rows.begin() + 500, {"bad"}); // a failed row does not advance the count
  writer.BeforeWork();
  int committedAt1000 = -1;
  for (size_t r = 0; r < rows.size(); ++r) {
    writer.NewRecord();
    try {
      writer.SetValue(0, rows[r][0]);
      writer.Write();
    } catch (const Exception&) {
    }
    // The commit count is taken the first time RowCounter reads 1000 after a Write; 1 there shows
    // the commit happens within the Write that reaches 1000.
    if (writer.RowCounter() == 1000 && committedAt1000 < 0)
      committedAt1000 = commits;
  }
  EXPECT_EQ(committedAt1000, 1);
  EXPECT_EQ(commits, 2);
  // After two interval commits, 2000 rows are visible; the last 500 wait for AfterWork.
  EXPECT_EQ(Column("select count(*) from t"), std::vector<std::string>{"integer:2000"});
  writer.AfterWork();
  // The hook holds the address of the local commits, so it is cleared before the test ends.
  sqlite3_commit_hook(Connection().Handle(), nullptr, nullptr);
  EXPECT_EQ(commits, 3);
  EXPECT_EQ(Column("select count(*) from t"), std::vector<std::string>{"integer:2500"});
}

TEST_F(WriterTest, AReplaceStoresAllItsRowsOrNone) {
  Exec("insert into t (i) values (-1)");
  // 2500 rows pass the 1000-row commit points, so any interval commit would show.
  const auto rows = [] {
    std::vector<std::vector<std::string>> many;
    for (int i = 0; i < 2500; ++i)
      many.push_back({std::to_string(i)});
    return many;
  }();
  const std::vector<std::string> old{"integer:-1"};
  struct Case {
    const char* name;
    bool ends; // AfterWork, else DiscardWork
  } cases[] = {{"ended", true}, {"discarded", false}};
  for (const auto& c : cases) {
    Use(StructOf("t", "Replace", {"i"}));
    // AllOrNothing is true for Replace, so the interval commits of the previous test are skipped.
    EXPECT_TRUE(writer.AllOrNothing());
    int commits = 0;
    CountCommits(commits);
    writer.BeforeWork();
    for (const auto& row : rows) {
      writer.NewRecord();
      writer.SetValue(0, row[0]);
      writer.Write();
    }
    writer.Flush(); // between the items of a folder: stores nothing either
    // Nothing committed: another connection sees the old row only.
    EXPECT_EQ(commits, 0) << c.name;
    EXPECT_EQ(Column("select i from t"), old) << c.name;
    if (c.ends) {
      writer.AfterWork();
      EXPECT_EQ(commits, 1);
      EXPECT_EQ(Column("select count(*) from t"), std::vector<std::string>{"integer:2500"});
      // The old row is put back so the discarded case starts from the same table.
      Exec("delete from t");
      Exec("insert into t (i) values (-1)");
    } else {
      // DiscardWork returns the number of rows thrown away, 2500, and rolls the transaction back.
      EXPECT_EQ(writer.DiscardWork(), 2500);
      EXPECT_EQ(commits, 0);
      EXPECT_FALSE(Connection().InTransaction());
      EXPECT_EQ(Column("select i from t"), old);
      EXPECT_EQ(writer.DiscardWork(), 0); // the work is over
    }
    // commits lives in this loop pass, so the hook is cleared before the next pass creates a new
    // one.
    sqlite3_commit_hook(Connection().Handle(), nullptr, nullptr);
  }
  // The other load types return false, so they keep their interval commits.
  for (const char* loadType : {"Append", "Update", "Upsert"}) {
    Use(StructOf("t", loadType, {"i"}, "i"));
    EXPECT_FALSE(writer.AllOrNothing()) << loadType;
  }
}

TEST_F(WriterTest, AWriterFreedWithoutAfterWorkKeepsItsRowsUnlessItReplaces) {
  struct Case {
    const char* loadType;
    std::vector<std::string> kept;
  } cases[] = {
      {"Append", {"integer:-1", "integer:1"}},
      {"Replace", {"integer:-1"}}, // all or nothing: the old row
  };
  for (const auto& c : cases) {
    Exec("delete from t");
    Exec("insert into t (i) values (-1)");
    {
      // The writer is destroyed at the end of this block without AfterWork: Append keeps its row,
      // while Replace rolls back to the old row.
      TSqliteWriter lost;
      lost.SetConnection(&Connection());
      auto tableStruct = StructOf("t", c.loadType, {"i"});
      lost.SetTableStruct(tableStruct.get());
      lost.BeforeWork();
      lost.SetValue(0, "1");
      lost.Write();
    }
    EXPECT_FALSE(Connection().InTransaction()) << c.loadType;
    EXPECT_EQ(Column("select i from t order by i"), c.kept) << c.loadType;
  }
}

TEST_F(WriterTest, DescNamesTheTableAndSamplesAreReadOnlyForAutoDetection) {
  Exec("create table books (title TEXT, born DATE)");
  auto tableStruct = StructOf("books", "Append");
  Use(std::move(tableStruct));
  EXPECT_EQ(writer.Desc(), "To Table: \"books\"");
  EXPECT_EQ(GetWriterInfo(writer), "DataWriter class TSqliteWriter\r\n Desc: To Table: \"books\"");
  // This writer does not batch: IsBatch is false and BatchText stays empty.
  EXPECT_FALSE(writer.NeedInitBySourceTableStruct());
  EXPECT_FALSE(writer.IsBatch());
  EXPECT_EQ(writer.BatchText(), "");

  current->DateFormats.SetValue("born", "yyyy-mm-dd");
  // Only an auto-detect date format asks the converter for source samples; a fixed format needs
  // none.
  EXPECT_FALSE(writer.NeedReadSourceSample());
  current->DateFormats.SetValue("born", "Auto Detect");
  EXPECT_TRUE(writer.NeedReadSourceSample());
  // Each sample row is title then born; 15 and 31 cannot be months, so the month comes first and
  // the format becomes mm/dd/yyyy.
  writer.ReadSourceSample({{"a", "03/15/2021"}, {"b", "12/31/2020"}});
  EXPECT_EQ(current->DateFormats.Value("born"), "mm/dd/yyyy");
}

// With a comma as the decimal separator, "1,234" is read as 1.234, while the cases table stores
// "1,234.5" as 1234.5 under the default locale.
TEST_F(WriterTest, NumbersAreReadWithTheUsersDecimalSeparator) {
  const GeneratedLocale german("de_DE");
  if (!german.Available())
    GTEST_SKIP() << "localedef cannot compile de_DE here";
  // The locale is the user's from the start of the program: a new writer.
  TSqliteWriter local;
  local.SetConnection(&Connection());
  const auto tableStruct = StructOf("t", "Append", {"r"});
  local.SetTableStruct(tableStruct.get());
  EXPECT_EQ(WriteThrough(local, {{"1,234"}, {"2,5"}}), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(Column("select r from t order by rowid"),
            (std::vector<std::string>{"real:1.234", "real:2.5"}));
}
