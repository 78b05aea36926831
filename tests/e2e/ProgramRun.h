// The built program run as a separate process, the way a user or a
// scheduler runs it, under the faults a test arranges: killed or signalled
// at a moment it chooses, under a file-size limit, or as a user without
// rights to the files. Standard error is kept in a file, or is a terminal
// whose output is kept; a run that outlasts a generous bound is killed and
// reported as hanging.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace e2e {

struct RunOptions {
  std::vector<std::string> arguments; // name=value
  std::string errorFile;              // standard error goes here
  // RLIMIT_FSIZE of the run, with SIGXFSZ ignored: a write beyond it fails
  // with EFBIG as it would on a full disk.
  std::optional<rlim_t> fileSizeLimit;
  // Run as this user and group (only when the test runs as root, which
  // file modes do not stop).
  std::optional<std::pair<uid_t, gid_t>> user;
  // Variables set for the run (HOME, XDG_… ).
  std::vector<std::pair<std::string, std::string>> environment;
  // Standard error is a pseudo-terminal (raw: no characters added); what
  // the program draws on it is the outcome's errors.
  bool terminal = false;
  // The folder the run starts in; empty: the test's own.
  std::string workingFolder;
  // The program to run; empty: the built Kestrelmoor.
  std::string program;
};

struct RunOutcome {
  int exitCode = -1; // -1 when the run did not exit by itself
  int signal = 0;    // the signal that ended it, 0 when it exited
  bool hung = false; // killed by the hang bound
  std::chrono::milliseconds elapsed{0};
  std::string errors; // standard error
};

class ProgramRun {
public:
  explicit ProgramRun(RunOptions options);
  ~ProgramRun(); // kills a run still going
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  void Start();
  bool Running();
  // Waits until the run ends (or the hang bound kills it).
  RunOutcome Wait();
  // Waits until when() is true or the run ends; false when it ended first.
  bool WaitFor(const std::function<bool()>& when);
  void Kill();
  // Sends the signal to the run (SIGINT as a terminal's Ctrl-C does).
  void Signal(int signal);

  static constexpr std::chrono::seconds kHangBound{120};

private:
  bool Reap(bool block);
  // Reads what the run wrote to its terminal so far.
  void DrainTerminal();

  RunOptions FOptions;
  pid_t FPid = -1;
  int FTerminal = -1; // the terminal's master side
  std::string FTerminalOutput;
  std::chrono::steady_clock::time_point FStart;
  RunOutcome FOutcome;
};

// Starts the program and waits for it.
RunOutcome RunProgram(RunOptions options);

} // namespace e2e
