// A run stopped as a user stops it: SIGINT (Ctrl-C) or SIGTERM while it
// writes. It ends at its next record with exit status 2, the log says it
// stopped and with how many rows; an Append keeps exactly the rows it
// counts, a Replace keeps the old rows. And the line of progress it draws
// on a terminal: at most ten times a second, none for TERM=dumb.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

#include "Scenario.h"

using namespace e2e;

namespace {

constexpr int kRows = 100000;
constexpr int kOldRows = 5;

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

class StopTest : public testing::Test {
protected:
  StopTest() {
    scenario.Exec("create table t (subject text, predicate text, object text)");
    for (int i = 0; i < kOldRows; ++i)
      scenario.Exec("insert into t values ('" + Subject("old", i) + "', 'p', 'old')");
    source = scenario.WriteSource("data.nt", "s", kRows);
  }

  Scenario scenario;
  std::string source;
};

} // namespace

TEST_F(StopTest, ASignalStopsTheRunAtItsNextRecord) {
  struct Case {
    const char* name;
    int loadType; // 0 Append, 1 Replace
    int signal;
  } cases[] = {
      {"Append, SIGINT", 0, SIGINT},
      {"Append, SIGTERM", 0, SIGTERM},
      {"Replace, SIGINT", 1, SIGINT},
  };
  for (const auto& c : cases) {
    scenario.Exec("delete from t where subject not like 'http://ex.org/old%'");
    std::filesystem::remove(scenario.Path("run.log"));
    const std::string session = scenario.WriteSession("s.rif", source, "t", c.loadType);
    ProgramRun run(scenario.Options(session, "run.log"));
    run.Start();
    // Once it writes rows, as a user who sees it at work.
    ASSERT_TRUE(run.WaitFor([&] {
      return std::filesystem::exists(scenario.Database() + "-journal");
    })) << c.name << scenario.Log();
    run.Signal(c.signal);
    const RunOutcome outcome = run.Wait();
    ASSERT_EQ(outcome.exitCode, 2) << c.name << "\n" << scenario.Log() << outcome.errors;

    const std::string log = scenario.Log();
    EXPECT_NE(log.find("] Stopped\r\n"), std::string::npos) << c.name << log;
    static const std::regex stopped(
        R"(\[info\]\tStopped by (SIG[A-Z]+): (\d+) records? stored, (\d+) rejected, (\d+) not stored\.)");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(log, match, stopped)) << c.name << log;
    EXPECT_EQ(match[1].str(), c.signal == SIGINT ? "SIGINT" : "SIGTERM");
    const int stored = std::stoi(match[2].str());
    const int notStored = std::stoi(match[4].str());
    const ItemCounts counts = CountsOf(log);
    EXPECT_EQ(counts.stored, stored) << c.name;
    EXPECT_LT(counts.Read(), kRows) << c.name << ": it was not stopped before its end";
    EXPECT_EQ(scenario.IntegrityCheck(), "ok");
    if (c.loadType == 0) {
      // The rows it counts, no more and no fewer: the first of the source.
      EXPECT_GT(stored, 0) << c.name;
      EXPECT_EQ(notStored, 0) << c.name;
      EXPECT_EQ(scenario.Accounting("t", "s", scenario.Path("data_bad.txt"), counts), "")
          << c.name;
      EXPECT_EQ(scenario.Count("t"), kOldRows + stored) << c.name;
    } else {
      // All or nothing: the old rows stay, the rows read are not stored.
      EXPECT_EQ(stored, 0) << c.name;
      EXPECT_GT(notStored, 0) << c.name;
      EXPECT_EQ(scenario.Count("t"), kOldRows) << c.name;
      EXPECT_EQ(scenario.Subjects("t", "s").size(), 0u) << c.name;
    }
    const std::string summary = "Kestrelmoor: " + session + ": stopped by " +
                                (c.signal == SIGINT ? "SIGINT" : "SIGTERM");
    EXPECT_NE(outcome.errors.find(summary), std::string::npos) << c.name << outcome.errors;
    if (c.loadType == 1) {
      EXPECT_NE(outcome.errors.find("the table keeps its old rows"), std::string::npos)
          << outcome.errors;
    }
  }
}

TEST_F(StopTest, ProgressIsDrawnAtMostTenTimesASecondAndNotForADumbTerminal) {
  const std::string session = scenario.WriteSession("s.rif", source, "t", 0);
  for (const char* term : {"xterm", "dumb"}) {
    RunOptions options = scenario.Options(session, "run.log");
    options.terminal = true;
    options.environment.emplace_back("TERM", term);
    const RunOutcome outcome = RunProgram(options);
    ASSERT_EQ(outcome.exitCode, 0) << term << "\n" << scenario.Log() << outcome.errors;
    // Each drawing of the line ends with "erase to the end of the line".
    const size_t drawn = Occurrences(outcome.errors, "\x1b[K");
    if (std::string(term) == "dumb") {
      EXPECT_EQ(drawn, 0u) << outcome.errors.substr(0, 200);
      EXPECT_EQ(outcome.errors, "");
      continue;
    }
    EXPECT_GT(drawn, 1u); // it was drawn, and cleared at the end
    // Ten a second at most, with the first one and the clearing on top.
    const size_t allowed = static_cast<size_t>(outcome.elapsed.count() / 100) + 2;
    EXPECT_LE(drawn, allowed) << "in " << outcome.elapsed.count() << " ms";
    // Nothing but the line: it is cleared, and no message follows.
    EXPECT_TRUE(outcome.errors.ends_with("\r\x1b[K")) << outcome.errors.substr(0, 200);
  }
}
