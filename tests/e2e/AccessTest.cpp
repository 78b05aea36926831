// Runs the files and tables do not allow: a read-only database file or
// folder, a missing, renamed or too narrow table, and a rejected-row file
// that cannot be written beside its source. Each run ends with an honest
// exit status and its message, in the log and on standard error, and the
// database keeps what it held.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "Scenario.h"

using namespace e2e;

namespace {

constexpr int kRows = 2500;
const char* const kAllFields = "DestFields=subject;text;;|predicate;text;;|object;text;;\r\n";

// A database with table t holding one old row, and a source of kRows rows.
struct Setting {
  Setting() {
    scenario.Exec("create table t (subject text, predicate text, object text);"
                  "insert into t values ('old', 'old', 'old')");
    source = scenario.WriteSource("data.nt", "s", kRows);
  }

  // A session into t that lists its columns, made before sql changes t.
  std::string SessionBefore(const char* sql) {
    const std::string session = scenario.WriteSession("s.rif", source, "t", 0, kAllFields);
    scenario.Exec(sql);
    return session;
  }

  // Runs the session as a user whom file modes bind.
  RunOutcome RunUnprivileged(const std::string& session) {
    RunOptions options = scenario.Options(session, "run.log");
    options.user = scenario.Unprivileged();
    return RunProgram(options);
  }

  Scenario scenario;
  std::string source;
};

} // namespace

TEST(Access, WhatTheDatabaseRefusesFailsTheRunAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<std::string(Setting&)> arrange; // returns the session
    std::string table;                            // where the old row is
    std::string message;                          // in the log
    std::string said;                             // on standard error
  } cases[] = {
      {"read-only database file",
       [](Setting& s) {
         s.scenario.SetMode(s.scenario.Database(), 0444);
         return s.scenario.WriteSession("s.rif", s.source, "t", 0);
       },
       "t", "attempt to write a readonly database", "attempt to write a readonly database"},
      {"read-only database folder",
       [](Setting& s) {
         s.scenario.SetMode(std::filesystem::path(s.scenario.Database()).parent_path(), 0555);
         return s.scenario.WriteSession("s.rif", s.source, "t", 0);
       },
       "t", "attempt to write a readonly database", "attempt to write a readonly database"},
      {"missing table",
       [](Setting& s) { return s.scenario.WriteSession("s.rif", s.source, "nowhere", 0); }, "t",
       "no such table: nowhere", "no such table: nowhere"},
      {"table renamed after the session was made",
       [](Setting& s) { return s.SessionBefore("alter table t rename to t_old"); }, "t_old",
       "no such table: t", "no such table: t"},
      {"column renamed after the session was made",
       [](Setting& s) { return s.SessionBefore("alter table t rename column object to obj"); }, "t",
       "table t has no column named object", "table t has no column named object"},
      {"table narrower than the source",
       [](Setting& s) {
         s.scenario.Exec("create table narrow (subject text, predicate text);"
                         "insert into narrow select subject, predicate from t; delete from t");
         return s.scenario.WriteSession("s.rif", s.source, "narrow", 0);
       },
       "narrow", "ReadColumnCount: 3 > WriteColumnCount: 2",
       "the source gives 3 columns and the destination takes 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Setting setting;
    Scenario& scenario = setting.scenario;
    const RunOutcome outcome = setting.RunUnprivileged(c.arrange(setting));
    const std::string log = scenario.Log();
    EXPECT_EQ(outcome.exitCode, 1) << log << outcome.errors;
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
    EXPECT_TRUE(SaysError(outcome.errors, c.said)) << outcome.errors;
    EXPECT_EQ(scenario.Count(c.table), 1) << "the old row stays and nothing is added";
    EXPECT_EQ(scenario.IntegrityCheck(), "ok");
    // An item that started names what became of each row it read.
    if (const ItemCounts counts = CountsOf(log); counts.stored >= 0) {
      EXPECT_EQ(scenario.Accounting(c.table, "s", scenario.Path("data_bad.txt"), counts), "");
    }
  }
}

TEST(Access, RejectedRowsGoToTheDocumentsFolderWhenTheSourceFolderIsReadOnly) {
  Scenario scenario;
  scenario.Exec("create table t (subject text, predicate text, "
                "object integer check (typeof(object) = 'integer'))");
  // The second row's object is no integer.
  const char* const objects[] = {"1", "x", "2"};
  std::string text;
  for (int i = 0; i < 3; ++i)
    text += "<" + Subject("s", i) + "> <http://ex.org/p> \"" + objects[i] + "\" .\n";
  const std::string source = scenario.WriteFile("src/data.nt", text);
  const std::string session = scenario.WriteSession("s.rif", source, "t", 0);
  RunOptions options = scenario.Options(session, "run.log");
  options.user = scenario.Unprivileged();
  scenario.SetMode(scenario.Path("src"), 0555);

  const std::string fallback = scenario.DocumentsBadFolder() + "/data_bad.txt";
  RunOutcome outcome = RunProgram(options);
  EXPECT_EQ(outcome.exitCode, 2) << scenario.Log();
  EXPECT_FALSE(testsupport::FileExists(scenario.Path("src/data_bad.txt")));
  EXPECT_EQ(Scenario::RejectedSubjects(fallback), std::vector<std::string>{Subject("s", 1)});
  EXPECT_NE(scenario.Log().find("Please see the Bad File: " + fallback + "."), std::string::npos)
      << scenario.Log();
  EXPECT_EQ(scenario.Count("t"), 2);

  // Without the documents folder either, the rows are still counted as
  // rejected: the run ends with its warning status, not as a success.
  std::filesystem::remove_all(scenario.DocumentsBadFolder());
  scenario.SetMode(scenario.Path("home/Documents"), 0555);
  options = scenario.Options(session, "second.log"); // the log is appended to
  options.user = scenario.Unprivileged();
  outcome = RunProgram(options);
  const std::string log = scenario.Log("second.log");
  EXPECT_EQ(outcome.exitCode, 2) << log;
  EXPECT_FALSE(testsupport::FileExists(fallback));
  EXPECT_NE(log.find("] 2 records    Elapsed: "), std::string::npos) << log;
  EXPECT_NE(log.find(".  1 rows can not convert."), std::string::npos);
  EXPECT_EQ(log.find("Please see the Bad File"), std::string::npos);
  EXPECT_EQ(scenario.Count("t"), 4);
}
