// Runs that meet another user of the database: a reader inside a
// transaction, a writer holding the write lock, and two runs at once. Each
// run ends with an honest exit status, and every row it read is stored,
// rejected or named as not stored (and copied to the rejected-row file).
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <sqlite3.h>

#include "Scenario.h"

using namespace e2e;

namespace {

constexpr int kRows = 2500;

// A connection of another program, holding what the statement took.
class OtherConnection {
public:
  OtherConnection(const std::string& database, const char* sql) {
    sqlite3_open(database.c_str(), &FDb);
    EXPECT_EQ(sqlite3_exec(FDb, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(FDb);
  }
  ~OtherConnection() {
    sqlite3_exec(FDb, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(FDb);
  }
  OtherConnection(const OtherConnection&) = delete;
  OtherConnection& operator=(const OtherConnection&) = delete;

private:
  sqlite3* FDb = nullptr;
};

} // namespace

TEST(Locks, AHeldLockFailsTheRunAndEveryRowReadIsAccountedFor) {
  struct Case {
    const char* name;
    const char* hold;
    ItemCounts expected;
  } cases[] = {
      // Rows go in until the first commit, which the reader blocks: that row
      // fails, the 999 before it are rolled back.
      {"a reader inside a transaction",
       "begin; select count(*) from t;",
       {.failed = true, .stored = 0, .rejected = 1, .notStored = 999}},
      // The first row cannot even start writing.
      {"a writer holding the write lock",
       "begin immediate;",
       {.failed = true, .stored = 0, .rejected = 1, .notStored = 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario scenario;
    scenario.Exec("create table t (subject text, predicate text, object text)");
    const std::string session =
        scenario.WriteSession("s.rif", scenario.WriteSource("data.nt", "s", kRows), "t", 0);
    RunOutcome outcome;
    {
      const OtherConnection other(scenario.Database(), c.hold);
      outcome = scenario.Run(session);
    }
    const std::string log = scenario.Log();
    EXPECT_EQ(outcome.exitCode, 1) << log;
    EXPECT_NE(log.find("database is locked"), std::string::npos) << log;
    EXPECT_NE(outcome.errors.find("database is locked"), std::string::npos) << outcome.errors;
    const ItemCounts counts = CountsOf(log);
    EXPECT_EQ(counts.failed, c.expected.failed);
    EXPECT_EQ(counts.stored, c.expected.stored) << log;
    EXPECT_EQ(counts.rejected, c.expected.rejected) << log;
    EXPECT_EQ(counts.notStored, c.expected.notStored) << log;
    EXPECT_EQ(counts.total, 0);
    EXPECT_EQ(scenario.Count("t"), 0);
    EXPECT_EQ(scenario.Accounting("t", "s", scenario.Path("data_bad.txt"), counts), "");
    EXPECT_EQ(scenario.IntegrityCheck(), "ok");
  }
}

TEST(Locks, TwoRunsAtOnceEachEndHonestly) {
  Scenario scenario;
  scenario.Exec("create table t (subject text, predicate text, object text)");
  const char* const prefixes[] = {"a", "b"};
  std::vector<std::unique_ptr<ProgramRun>> runs;
  for (const char* prefix : prefixes) {
    const std::string name = prefix;
    const std::string source = scenario.WriteSource(name + ".nt", name, kRows);
    runs.push_back(std::make_unique<ProgramRun>(
        scenario.Options(scenario.WriteSession(name + ".rif", source, "t", 0), name + ".log")));
  }
  for (auto& run : runs)
    run->Start();
  long long stored = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    const std::string name = prefixes[i];
    SCOPED_TRACE(name);
    const RunOutcome outcome = runs[i]->Wait();
    const std::string log = scenario.Log(name + ".log");
    const ItemCounts counts = CountsOf(log);
    // Success means every row stored; anything less fails the run.
    if (outcome.exitCode == 0) {
      EXPECT_FALSE(counts.failed) << log;
      EXPECT_EQ(counts.stored, kRows) << log;
    } else {
      EXPECT_EQ(outcome.exitCode, 1) << log << outcome.errors;
      EXPECT_TRUE(counts.failed) << log;
      EXPECT_NE(log.find("database is locked"), std::string::npos) << log;
    }
    EXPECT_EQ(scenario.Accounting("t", name, scenario.Path(name + "_bad.txt"), counts), "");
    stored += counts.stored;
    std::cout << name << ": exit " << outcome.exitCode << ", " << counts.stored << " stored, "
              << counts.rejected << " rejected, " << counts.notStored << " not stored\n";
  }
  EXPECT_EQ(scenario.Count("t"), stored);
  EXPECT_EQ(scenario.IntegrityCheck(), "ok");
}
