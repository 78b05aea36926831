// Runs killed with SIGKILL at random moments (seeded: KESTREL_FAULT_SEED
// picks others) in every load type. Whatever the moment, the database is
// sound, and the table holds the old rows changed by whole committed
// batches of the source: nothing of a batch that was not committed. A
// Replace stores all or nothing: killed before its end, it leaves all the
// old rows (it empties the table inside the one transaction of its rows).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <thread>

#include "Scenario.h"

using namespace e2e;

namespace {

constexpr int kRows = 12000;
constexpr int kBatch = 1000; // rows per transaction
constexpr int kOldRows = 300;
constexpr int kOldStep = kRows / kOldRows; // old rows of Update and Upsert: every 40th subject
constexpr int kKills = 6;

enum LoadType { Append, Replace, Update, Upsert };

const char* NameOf(LoadType type) {
  static const char* const names[] = {"Append", "Replace", "Update", "Upsert"};
  return names[type];
}

unsigned Seed() {
  const char* seed = std::getenv("KESTREL_FAULT_SEED");
  return seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 20u;
}

// The old rows: subjects of their own for Append and Replace; every 40th
// subject of the source for Update and Upsert, which change them.
std::vector<std::pair<std::string, std::string>> OldRows(LoadType type) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (int i = 0; i < kOldRows; ++i)
    rows.emplace_back(
        type == Append || type == Replace ? Subject("old", i) : Subject("s", i * kOldStep), "old");
  return rows;
}

// The table after the first committed rows of the source, as sorted
// "subject|object" texts.
std::vector<std::string> Expected(LoadType type, int committed) {
  std::vector<std::string> rows;
  const auto source = [](int i) { return Subject("s", i) + "|v" + std::to_string(i); };
  if (type == Append || (type == Replace && committed == 0))
    for (const auto& [subject, object] : OldRows(type))
      rows.push_back(subject + "|" + object);
  if (type == Append || type == Replace)
    for (int i = 0; i < committed; ++i)
      rows.push_back(source(i));
  if (type == Update || type == Upsert)
    for (int i = 0; i < kRows; ++i) {
      const bool old = i % kOldStep == 0;
      if (i < committed && (old || type == Upsert))
        rows.push_back(source(i));
      else if (old)
        rows.push_back(Subject("s", i) + "|old");
    }
  std::sort(rows.begin(), rows.end());
  return rows;
}

class KillTest : public testing::TestWithParam<LoadType> {
protected:
  KillTest() {
    scenario.Exec("create table t (subject text primary key, predicate text, object text)");
    for (const auto& [subject, object] : OldRows(GetParam()))
      scenario.Exec("insert into t values ('" + subject + "', 'p', '" + object + "')");
    std::filesystem::copy_file(scenario.Database(), scenario.Path("pristine.db"));
    const std::string key =
        GetParam() == Update || GetParam() == Upsert ? "UpdateKey=subject\r\n" : "";
    session = scenario.WriteSession("s.rif", scenario.WriteSource("data.nt", "s", kRows), "t",
                                    GetParam(), key);
  }

  void Restore() {
    std::filesystem::copy_file(scenario.Path("pristine.db"), scenario.Database(),
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(Journal());
  }
  std::string Journal() const { return scenario.Database() + "-journal"; }
  bool Writing() const { return std::filesystem::exists(Journal()); }

  std::vector<std::string> Table() const {
    std::vector<std::string> rows = scenario.Column("select subject || '|' || object from t");
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  // The committed rows of the source the table shows: a multiple of the
  // batch or all of them; -1 when it shows no such state.
  int Committed() const {
    const std::vector<std::string> table = Table();
    for (int committed = 0; committed <= kRows; committed = std::min(committed + kBatch, kRows)) {
      if (table == Expected(GetParam(), committed))
        return committed;
      if (committed == kRows)
        break;
    }
    return -1;
  }

  Scenario scenario;
  std::string session;
};

} // namespace

TEST_P(KillTest, AKilledRunLeavesASoundDatabaseWithWholeBatches) {
  // An undisturbed run: every row, and how long its writing takes: from
  // the first journal to the last one seen (not to the end of the process,
  // which may take long to exit after its last commit).
  ProgramRun whole(scenario.Options(session, "run.log"));
  whole.Start();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(whole.WaitFor([&] { return Writing(); })) << scenario.Log();
  const auto writingFrom = std::chrono::steady_clock::now();
  auto writingTo = writingFrom;
  whole.WaitFor([&] {
    if (Writing())
      writingTo = std::chrono::steady_clock::now();
    return false;
  });
  const RunOutcome outcome = whole.Wait();
  ASSERT_EQ(outcome.exitCode, 0) << scenario.Log() << outcome.errors;
  ASSERT_EQ(Committed(), kRows);
  const auto before = std::chrono::duration_cast<std::chrono::microseconds>(writingFrom - start);
  const auto writing = std::chrono::duration_cast<std::chrono::microseconds>(writingTo - writingFrom);

  // Kills while writing, and one before writing starts.
  std::mt19937 random(Seed() + static_cast<unsigned>(GetParam()));
  std::vector<int> seen;
  for (int kill = 0; kill < kKills; ++kill) {
    Restore();
    const bool early = kill == 0;
    const auto span = early ? before : writing;
    const auto delay = std::chrono::microseconds(
        std::uniform_int_distribution<long long>(0, std::max<long long>(span.count(), 1))(random));
    ProgramRun run(scenario.Options(session, "run.log"));
    run.Start();
    if (early || run.WaitFor([&] { return Writing(); }))
      std::this_thread::sleep_for(delay);
    run.Kill();
    const RunOutcome killed = run.Wait();
    EXPECT_FALSE(killed.hung);
    EXPECT_EQ(scenario.IntegrityCheck(), "ok") << "kill " << kill;
    const int committed = Committed();
    EXPECT_NE(committed, -1) << "kill " << kill << " after " << delay.count()
                             << " us: the table holds no state of whole batches";
    if (GetParam() == Replace) {
      EXPECT_TRUE(committed == 0 || committed == kRows)
          << "kill " << kill << ": a Replace stored " << committed << " of " << kRows << " rows";
    }
    seen.push_back(committed);
  }
  std::cout << NameOf(GetParam()) << ", seed " << Seed() << ": rows committed when killed:";
  for (const int committed : seen)
    std::cout << " " << committed;
  std::cout << "\n";
}

INSTANTIATE_TEST_SUITE_P(LoadTypes, KillTest, testing::Values(Append, Replace, Update, Upsert),
                         [](const testing::TestParamInfo<LoadType>& param) {
                           return std::string(NameOf(param.param));
                         });
