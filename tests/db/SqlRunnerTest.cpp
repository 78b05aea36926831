// The SQL window's work without a window: scripts run whole, define lines
// kept from the engine, results read a page at a time with no lock held
// between pages, one transaction on request, Stop confined to its own
// connection, and grid changes written back.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "DBFixture.h"
#include "db/UDBConnection.h"
#include "db/USqlRunPolicy.h"
#include "db/USqlRunner.h"

namespace {

using dbtest::DBFixture;
using TRows = std::vector<std::vector<std::string>>;

// Counts up without a limit, so any statement over it runs until stopped.
constexpr const char* kEndless =
    "with recursive n(i) as (select 1 union all select i + 1 from n) select i from n";

TEST(SqlRunPolicy, TellsDefineLinesQueriesAndTransactionsApart) {
  EXPECT_EQ(TSqlRunPolicy::WithoutDefineLines("DEFINE n=61\n  DEFINE m=2\nselect &&n -- DEFINE\n"),
            "-- DEFINE n=61\n--   DEFINE m=2\nselect &&n -- DEFINE\n");
  const struct {
    const char* statement;
    const char* firstWord;
    bool nestable;
    bool counts;
    bool transaction;
  } cases[] = {
      {"select 1", "select", true, true, false},
      {"  -- a note\n/* more */ WITH x as (select 1) select * from x", "with", true, true, false},
      {"values (1), (2)", "values", true, true, false},
      {"PRAGMA table_info(t)", "pragma", false, false, false},
      {"select * from t pivot", "select", true, false, false},
      {"insert into t values (1) returning *", "insert", false, true, false},
      {"begin immediate", "begin", false, true, true},
      {"END", "end", false, true, true},
      {"savepoint a", "savepoint", false, true, true},
      {"-- only a comment", "", false, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TSqlRunPolicy::FirstWord(c.statement), c.firstWord) << c.statement;
    EXPECT_EQ(TSqlRunPolicy::Nestable(c.statement), c.nestable) << c.statement;
    EXPECT_EQ(TSqlRunPolicy::CountsRecords(c.statement), c.counts) << c.statement;
    EXPECT_EQ(TSqlRunPolicy::ControlsTransaction(c.statement), c.transaction) << c.statement;
  }
  // A comment on the last line cannot swallow the closing bracket.
  EXPECT_EQ(TSqlRunPolicy::PageSql("select 1 -- note\n;  "),
            "select * from (\nselect 1 -- note\n) limit ?1 offset ?2");
  // The headline skips blank and comment lines, takes the first statement line, drops a final
  // semicolon and adds " …" when more lines follow.
  EXPECT_EQ(TSqlRunPolicy::Headline("\n-- why\nupdate t\n set a = 1;"), "update t …");
  EXPECT_EQ(TSqlRunPolicy::Headline("select 1;\n"), "select 1");
}

class SqlRunnerTest : public DBFixture {
protected:
  // Every test starts with rows 1 to 3 named a, b and c.
  SqlRunnerTest() {
    Exec("create table t (id integer primary key, name text not null);"
         "insert into t(name) values ('a'), ('b'), ('c')");
  }

  // Each runner works through its own sibling connection, separate from the one the fixture's Exec
  // and Rows use, so Stop on one runner cannot reach the others.
  std::unique_ptr<TSqlRunner> NewRunner() {
    return std::make_unique<TSqlRunner>(Connection().NewSibling());
  }
  // The texts of rows as read.
  static TRows Texts(const std::vector<TSqlRow>& rows) {
    TRows texts;
    for (const TSqlRow& row : rows) {
      texts.emplace_back();
      for (const TFieldValue& value : row)
        texts.back().push_back(value.Text());
    }
    return texts;
  }
  // Fills t with count rows more.
  void Grow(int count) {
    Exec("insert into t(name) with recursive n(i) as (select 1 union all select i + 1 from n "
         "limit " + std::to_string(count) + ") select 'n' || i from n");
  }

  std::unique_ptr<TSqlRunner> runner = NewRunner();
};

// Statements are numbered by the script line they start on. The delete removes ids 2 and 3, so
// both its changes and the script's Affected are 2.
TEST_F(SqlRunnerTest, EveryStatementOfAScriptRunsAndTheLastRowsAreShown) {
  const TSqlRunOutcome outcome =
      runner->Run("select count(*) from t;\ndelete from t where id > 1;\n", false, {});
  EXPECT_EQ(outcome.Error, "");
  EXPECT_EQ(Rows("select count(*) from t"), (TRows{{"integer:1"}}));
  ASSERT_EQ(outcome.Statements.size(), 2U);
  EXPECT_EQ(outcome.Statements[0].Line, 1);
  EXPECT_TRUE(outcome.Statements[0].GaveRows);
  EXPECT_EQ(outcome.Statements[1].Line, 2);
  EXPECT_EQ(outcome.Statements[1].Headline, "delete from t where id > 1");
  EXPECT_EQ(outcome.Statements[1].Changes, 2);
  EXPECT_EQ(outcome.Affected, 2);
  // The count was read before the delete ran, and is kept as it was.
  ASSERT_NE(outcome.Result, nullptr);
  EXPECT_FALSE(outcome.Result->Paged);
  EXPECT_EQ(Texts(outcome.Result->Rows), (TRows{{"3"}}));
}

TEST_F(SqlRunnerTest, ABareDefineLineIsNotSentToTheEngine) {
  const TSqlRunOutcome outcome = runner->Run("DEFINE n=61\nselect 61 as n", false, {});
  EXPECT_EQ(outcome.Error, "");
  ASSERT_NE(outcome.Result, nullptr);
  EXPECT_EQ(Texts(runner->Page(*outcome.Result, 0, 10)), (TRows{{"61"}}));
  EXPECT_EQ(outcome.Statements.at(0).Line, 2);
}

TEST_F(SqlRunnerTest, AFailureEndsTheScriptWithItsLineAndMessage) {
  const TSqlRunOutcome outcome = runner->Run(
      "insert into t(name) values ('kept');\n\ninsert into nowhere values (1);\n"
      "insert into t(name) values ('never');",
      false, {});
  EXPECT_EQ(outcome.Error, "no such table: nowhere");
  EXPECT_FALSE(outcome.Stopped);
  ASSERT_EQ(outcome.Statements.size(), 2U);
  EXPECT_EQ(outcome.Statements[1].Line, 3);
  EXPECT_EQ(outcome.Statements[1].Error, "no such table: nowhere");
  EXPECT_EQ(Rows("select name from t where id > 3"), (TRows{{"text:kept"}}));
}

// With the transaction on, the failed second insert also undoes 'x', leaving 3 rows.
TEST_F(SqlRunnerTest, OneTransactionKeepsAllOrNothing) {
  TSqlRunOutcome outcome =
      runner->Run("insert into t(name) values ('x');\ninsert into t(name) values (null);", true, {});
  EXPECT_EQ(outcome.Error, "NOT NULL constraint failed: t.name");
  EXPECT_TRUE(outcome.RolledBack);
  EXPECT_EQ(Rows("select count(*) from t"), (TRows{{"integer:3"}}));

  outcome = runner->Run("insert into t(name) values ('x'); insert into t(name) values ('y');", true,
                        {});
  EXPECT_EQ(outcome.Error, "");
  EXPECT_EQ(Rows("select count(*) from t"), (TRows{{"integer:5"}}));

  // A script with a transaction of its own keeps it: what ran before is
  // committed where it begins.
  outcome = runner->Run("delete from t where id = 5;\nbegin;\ninsert into t(name) values (null);",
                        true, {});
  EXPECT_EQ(outcome.CommittedBeforeLine, 2);
  EXPECT_FALSE(outcome.RolledBack);
  EXPECT_EQ(Rows("select count(*) from t"), (TRows{{"integer:4"}}));
  // The script's own transaction, left open by the failure, is undone.
  EXPECT_EQ(runner->Run("insert into t(name) values ('z')", false, {}).Error, "");
  EXPECT_EQ(Rows("select count(*) from t"), (TRows{{"integer:5"}}));
}

// The count of 1003 is 3 starting rows plus 1000 grown. The second connection waits for no lock
// (busy timeout 0), so its insert only succeeds if the runner holds none between pages. The page
// at offset 1003 then sees that late row as id 1004.
TEST_F(SqlRunnerTest, AQueryIsReadPageByPageAndHoldsNoLockBetweenPages) {
  Grow(1000);
  const TSqlRunOutcome outcome = runner->Run("select id, name from t order by id -- all", false, {});
  ASSERT_NE(outcome.Result, nullptr);
  const TSqlResult& result = *outcome.Result;
  EXPECT_TRUE(result.Paged);
  EXPECT_TRUE(result.Countable);
  EXPECT_TRUE(result.Editable);
  EXPECT_EQ(result.Columns, (std::vector<std::string>{"id", "name"}));
  EXPECT_EQ(runner->Count(result), 1003);
  EXPECT_EQ(Texts(runner->Page(result, 0, 2)), (TRows{{"1", "a"}, {"2", "b"}}));
  // Another writer gets in between two pages.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  sqlite3_busy_timeout(other, 0);
  EXPECT_EQ(sqlite3_exec(other, "insert into t(name) values ('late')", nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(other);
  sqlite3_close(other);
  // The last page only: the rows before it are skipped, not kept.
  EXPECT_EQ(Texts(runner->Page(result, 1003, 10)), (TRows{{"1004", "late"}}));
}

TEST_F(SqlRunnerTest, RowsOfAStatementThatCannotBeNestedAreKeptAsRead) {
  const TSqlRunOutcome outcome = runner->Run("pragma table_info(t)", false, {});
  ASSERT_NE(outcome.Result, nullptr);
  EXPECT_FALSE(outcome.Result->Paged);
  EXPECT_FALSE(outcome.Result->Countable);
  EXPECT_EQ(runner->Count(*outcome.Result), 2);
  EXPECT_EQ(Texts(runner->Page(*outcome.Result, 1, 5)).at(0).at(1), "name");

  const TSqlRunOutcome returning =
      runner->Run("insert into t(name) values ('r') returning id", false, {});
  ASSERT_NE(returning.Result, nullptr);
  EXPECT_EQ(Texts(returning.Result->Rows), (TRows{{"4"}}));
  EXPECT_EQ(returning.Affected, 1);
}

// A single early Stop could land before the count starts, and a Stop with nothing running has no
// effect, so Stop is repeated until the count ends with an exception.
TEST_F(SqlRunnerTest, StopEndsOnlyItsOwnRunnersStatement) {
  const std::unique_ptr<TSqlRunner> other = NewRunner();
  // The other window holds a half-read result.
  const TSqlRunOutcome held = other->Run("select * from t", false, {});
  ASSERT_NE(held.Result, nullptr);
  ASSERT_EQ(other->Page(*held.Result, 0, 1).size(), 1U);

  const TSqlRunOutcome endless = runner->Run(kEndless, false, {});
  ASSERT_NE(endless.Result, nullptr);
  auto counting = std::async(std::launch::async, [&] { return runner->Count(*endless.Result); });
  while (counting.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    runner->Stop();
  }
  EXPECT_THROW(counting.get(), std::exception);
  // The stopped runner and the other one go on.
  EXPECT_EQ(Texts(runner->Page(*runner->Run("select 1", false, {}).Result, 0, 1)), (TRows{{"1"}}));
  // The other runner's result still has rows 2 and 3 after offset 1.
  EXPECT_EQ(other->Page(*held.Result, 1, 5).size(), 2U);
  // A stop with nothing running leaves the next statement alone.
  runner->Stop();
  EXPECT_EQ(runner->Run("delete from t where id = 3", false, {}).Error, "");
}

// The stop arrives while the endless table is being filled. With the transaction on, the partly
// built table is rolled back, and the second statement never runs.
TEST_F(SqlRunnerTest, StopEndsAScriptAndSaysSo) {
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    runner->Stop();
  });
  const TSqlRunOutcome outcome = runner->Run(
      std::string("create table endless as ") + kEndless + ";\nselect 1;", true, {});
  stopper.join();
  EXPECT_TRUE(outcome.Stopped);
  EXPECT_EQ(outcome.Error, "interrupted");
  EXPECT_TRUE(outcome.RolledBack);
  EXPECT_EQ(Rows("select count(*) from sqlite_master where name = 'endless'"),
            (TRows{{"integer:0"}}));
}

// Changes are applied in order. Row 1 is renamed A, row 3 is deleted, then setting row 2's name to
// null is refused, so Applied is 2 and the insert after it is never tried.
TEST_F(SqlRunnerTest, ChangesAreWrittenInOrderUntilOneIsRefused) {
  const TSqlRunOutcome outcome = runner->Run("select id, name from t order by id", false, {});
  ASSERT_TRUE(outcome.Result && outcome.Result->Editable);
  const std::vector<TSqlRow> rows = runner->Page(*outcome.Result, 0, 3);
  const auto text = [](const char* value) { return TFieldValue::FromText(value); };
  std::vector<TSqlRowChange> changes(4);
  changes[0] = {TSqlRowChange::TKind::Update, rows[0], {rows[0][0], text("A")}, {}};
  changes[1] = {TSqlRowChange::TKind::Delete, rows[2], {}, {}};
  changes[2] = {TSqlRowChange::TKind::Update, rows[1], {rows[1][0], TFieldValue()}, {}};
  changes[3] = {TSqlRowChange::TKind::Insert, {}, {TFieldValue(), text("d")}, {false, true}};
  const TSqlApplyOutcome applied = runner->Apply(*outcome.Result, changes);
  EXPECT_EQ(applied.Applied, 2U);
  EXPECT_EQ(applied.Error, "NOT NULL constraint failed: t.name");
  EXPECT_EQ(Rows("select name from t order by id"), (TRows{{"text:A"}, {"text:b"}}));
}

// The connection cannot open the database file, and that failure comes back as the run's Error
// instead of an exception.
TEST_F(SqlRunnerTest, ADatabaseThatCannotOpenIsTheRunsError) {
  auto missing = std::make_unique<TDBConnection>();
  missing->SetDatabase(folder.Path("gone.db"));
  TSqlRunner lost(std::move(missing));
  EXPECT_NE(lost.Run("select 1", false, {}).Error, "");
}

} // namespace
