// Runs that fill the disk: under a file-size limit (always), and on a small
// file system the test mounts when it may. The run fails (exit 1) with the
// engine's message on standard error and in the log; the table keeps whole
// committed batches only, nothing after the batch that failed; and every
// row read is accounted for.
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <sched.h>
#include <sys/mount.h>

#include "Scenario.h"

using namespace e2e;

namespace {

constexpr int kRows = 20000;
constexpr int kBatch = 1000; // rows per transaction

// Runs the session and checks what a run that meets a full disk leaves.
void ExpectAFullDiskFailure(Scenario& scenario, RunOptions options, const std::string& message) {
  const RunOutcome outcome = RunProgram(std::move(options));
  const std::string log = scenario.Log();
  EXPECT_EQ(outcome.exitCode, 1) << log << outcome.errors;
  EXPECT_NE(log.find(message), std::string::npos) << log;
  EXPECT_TRUE(SaysError(outcome.errors, message)) << outcome.errors;
  const ItemCounts counts = CountsOf(log);
  EXPECT_TRUE(counts.failed);
  EXPECT_GT(counts.stored, 0) << "the batches before the disk filled are kept";
  EXPECT_EQ(counts.stored % kBatch, 0) << "only whole batches are stored";
  EXPECT_LT(counts.stored, kRows);
  EXPECT_EQ(scenario.Count("t"), counts.stored);
  EXPECT_EQ(scenario.Accounting("t", "s", scenario.Path("data_bad.txt"), counts), "");
  EXPECT_EQ(scenario.IntegrityCheck(), "ok");
  std::cout << message << ": exit " << outcome.exitCode << ", " << counts.stored << " stored, "
            << counts.rejected << " rejected, " << counts.notStored << " not stored\n";
}

} // namespace

TEST(DiskFull, AFileSizeLimitFailsTheRunAfterTheLastWholeBatch) {
  Scenario scenario;
  scenario.Exec("create table t (subject text, predicate text, object text)");
  const std::string source = scenario.WriteSource("data.nt", "s", kRows);
  RunOptions options = scenario.Options(scenario.WriteSession("s.rif", source, "t", 0), "run.log");
  // Room for a few batches; writing past the limit fails with EFBIG,
  // which SQLite reports as an I/O error.
  options.fileSizeLimit = 256 * 1024;
  ExpectAFullDiskFailure(scenario, options, "disk I/O error");
}

TEST(DiskFull, ASmallFileSystemFailsTheRunAfterTheLastWholeBatch) {
  // A mount namespace of this test process alone: the file system goes
  // when the process ends, whatever happens.
  if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    GTEST_SKIP() << "no file system can be mounted here";
  Scenario scenario;
  const std::string volume = scenario.Path("volume");
  std::filesystem::create_directories(volume);
  if (mount("tmpfs", volume.c_str(), "tmpfs", 0, "size=256k") != 0)
    GTEST_SKIP() << "no file system can be mounted here";
  // Unmounted before the scenario's folder is removed.
  const std::unique_ptr<const char, void (*)(const char*)> unmount(
      volume.c_str(), [](const char* path) { umount2(path, MNT_DETACH); });
  scenario.UseDatabase(volume + "/dest.db");
  scenario.Exec("create table t (subject text, predicate text, object text)");
  const std::string source = scenario.WriteSource("data.nt", "s", kRows);
  RunOptions options = scenario.Options(scenario.WriteSession("s.rif", source, "t", 0), "run.log");
  ExpectAFullDiskFailure(scenario, options, "database or disk is full");
}
