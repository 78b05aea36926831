// The statement-by-statement script runner and the grid's row editor.
#include <gtest/gtest.h>
#include <stdexcept>

#include "db/UDBQuery.h"
#include "db/USqlRowEditor.h"
#include "db/USqlScript.h"
#include "DBFixture.h"

namespace {

using dbtest::DBFixture;

class SqlScriptTest : public DBFixture {
protected:
  SqlScriptTest() { Exec("create table t (id integer primary key, name text)"); }

  // The affected counts and the result statements of a run, in order.
  std::vector<std::string> Run(const std::string& sql) {
    std::vector<std::string> events;
    TSqlScript script(Connection());
    script.OnAffected = [&](int64_t rows) { events.push_back(std::to_string(rows)); };
    script.OnResult = [&](const std::string& statement) { events.push_back(statement); };
    script.Execute(sql);
    return events;
  }

  // The message of the run's failure; empty when it did not fail.
  std::string FailureOf(const std::string& sql) {
    try {
      Run(sql);
    } catch (const std::exception& error) {
      return error.what();
    }
    return {};
  }
};

TEST_F(SqlScriptTest, CountsTheRowsEachStatementChangedAndHandsOverResults) {
  // A CREATE and a SELECT change nothing, even though the engine's count
  // of the last change still says 2 after them.
  EXPECT_EQ(Run("insert into t(name) values ('a'), ('b');\n"
                "create table u (x);\n"
                "select name from t;\n"
                "update t set name = 'c' where id = 1;\n"
                "delete from t where id = 99;"),
            (std::vector<std::string>{"2", "select name from t;", "1"}));
}

TEST_F(SqlScriptTest, StopsAtTheFirstFailureAndRollsBackTheTransactionItOpened) {
  EXPECT_EQ(FailureOf("begin; insert into t(name) values ('kept?'); insert into nowhere values (1); "
                      "insert into t(name) values ('never');"),
            "no such table: nowhere");
  EXPECT_FALSE(Connection().InTransaction());
  EXPECT_EQ(Rows("select count(*) from t"), (std::vector<std::vector<std::string>>{{"integer:0"}}));
}

TEST_F(SqlScriptTest, AFailingReceiverIsTheStatementsFailure) {
  TSqlScript script(Connection());
  script.OnResult = [](const std::string&) { throw std::runtime_error("cannot show it"); };
  EXPECT_THROW(script.Execute("select 1; insert into t(name) values ('no')"), std::exception);
  EXPECT_EQ(Rows("select count(*) from t"), (std::vector<std::vector<std::string>>{{"integer:0"}}));
}

TEST_F(SqlScriptTest, AProgressHandlerInterruptsALongStatement) {
  int calls = 0;
  Connection().SetProgressHandler([&] { return ++calls == 3; });
  // Without the handler this would run until the disk is full.
  EXPECT_EQ(FailureOf("create table n as with recursive n(i) as (select 1 union all select i + 1 "
                      "from n) select i from n;"),
            "interrupted");
  Connection().SetProgressHandler({});
  EXPECT_EQ(calls, 3);
}

class SqlRowEditorTest : public DBFixture {
protected:
  // An editor for the query's result and its first row as read.
  std::unique_ptr<TSqlRowEditor> EditorFor(const std::string& sql) {
    query.SetConnection(&Connection());
    query.SetSQL(sql);
    query.Open();
    original.clear();
    for (int i = 0; i < query.FieldCount(); ++i)
      original.push_back(query.FieldValue(i));
    auto editor = TSqlRowEditor::ForResult(Connection(), query);
    query.Close();
    return editor;
  }

  TDBQuery query;
  std::vector<TFieldValue> original;
};

TEST_F(SqlRowEditorTest, OnlyResultsThatFindTheirRowAgainAreEditable) {
  Exec("create table k (id integer primary key, name text, size real);"
       "create table n (a, b); create table o (x);"
       "insert into k values (1, 'a', 0.1); insert into n values (1, 2); insert into o values (3)");
  const struct {
    const char* sql;
    bool editable;
  } cases[] = {
      {"select * from k", true},
      {"select name, id from k", true},      // the key among the columns
      {"select name from k", false},         // no key: which row?
      {"select * from n", true},             // no key, every column
      {"select a from n", false},            // no key, a column missing
      {"select id, id from k", false},       // a column twice
      {"select id, name || '!' from k", false},
      {"select k.id, x from k, o", false},   // two tables
      {"select count(*) from k", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EditorFor(c.sql) != nullptr, c.editable) << c.sql;
}

TEST_F(SqlRowEditorTest, UpdatesInsertsAndDeletesTheRowItRead) {
  Exec("create table \"odd \"\"name\" (\"a b\", c);"
       "insert into \"odd \"\"name\" values (0.1 + 0.2, x'00FF'), (0.1 + 0.2, x'00FF'), (2, 'z')");
  auto editor = EditorFor("select * from \"odd \"\"name\"");
  ASSERT_TRUE(editor);
  // The real number's text would not find its row: the stored value does.
  std::vector<TFieldValue> edited = original;
  edited[1] = TFieldValue::FromText("changed");
  editor->Update(original, edited);
  // Two equal rows: exactly one changes.
  EXPECT_EQ(Rows("select typeof(c), count(*) from \"odd \"\"name\" group by 1 order by 1"),
            (std::vector<std::vector<std::string>>{{"text:blob", "integer:1"},
                                                   {"text:text", "integer:2"}}));
  editor->Delete(original);
  EXPECT_EQ(Rows("select count(*) from \"odd \"\"name\""),
            (std::vector<std::vector<std::string>>{{"integer:2"}}));
  const std::vector<TFieldValue> stored = editor->Insert({TFieldValue::FromText("new"), {}}, {true, false});
  EXPECT_EQ(stored[0].Text(), "new");
  EXPECT_TRUE(stored[1].IsNull());
  EXPECT_EQ(Rows("select c from \"odd \"\"name\" where \"a b\" = 'new'"),
            (std::vector<std::vector<std::string>>{{"null:"}}));
}

TEST_F(SqlRowEditorTest, ARowChangedSinceItWasReadIsReportedNotMissed) {
  Exec("create table k (id integer primary key, name text default 'x');"
       "insert into k values (1, 'a')");
  auto editor = EditorFor("select * from k");
  ASSERT_TRUE(editor);
  // Keys and defaults of a new row come back as stored.
  const std::vector<TFieldValue> stored = editor->Insert({{}, {}}, {false, false});
  EXPECT_EQ(stored[0].Text(), "2");
  EXPECT_EQ(stored[1].Text(), "x");
  Exec("delete from k");
  std::vector<TFieldValue> edited = original;
  edited[1] = TFieldValue::FromText("b");
  try {
    editor->Update(original, edited);
    FAIL() << "no failure";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), TSqlRowEditor::kRowNotFound);
  }
}

} // namespace
