// Child processes of the fault suite.
#include "ProgramRun.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <stdexcept>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

extern char** environ;

#include "support/TempFolder.h"

namespace e2e {

ProgramRun::ProgramRun(RunOptions options) : FOptions(std::move(options)) {}

// Kills and then blocks in waitpid so a run abandoned mid-test leaves no zombie, then closes the
// terminal's master side.
ProgramRun::~ProgramRun() {
  if (FPid > 0) {
    Kill();
    Reap(true);
  }
  if (FTerminal >= 0)
    close(FTerminal);
}

namespace {

// The test's environment with the run's variables set and the display
// removed (the program must need none).
std::vector<std::string> EnvironmentOf(const RunOptions& options) {
  std::vector<std::string> environment;
  // The name is the text before the first '='; display variables and any the run sets itself are
  // dropped, so each run variable appears once, with the run's value.
  auto overridden = [&](const std::string& entry) {
    const std::string name = entry.substr(0, entry.find('='));
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY")
      return true;
    for (const auto& variable : options.environment)
      if (variable.first == name)
        return true;
    return false;
  };
  for (char** entry = environ; *entry; ++entry)
    if (!overridden(*entry))
      environment.emplace_back(*entry);
  for (const auto& [name, value] : options.environment)
    environment.push_back(name + "=" + value);
  return environment;
}

// The pointers point into texts, so texts must outlive them and must not grow; the trailing null
// ends the array as execve requires.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts)
    pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

} // namespace

void ProgramRun::Start() {
  std::vector<std::string> arguments{FOptions.program.empty() ? KESTRELMOOR_EXE
                                                              : FOptions.program};
  arguments.insert(arguments.end(), FOptions.arguments.begin(), FOptions.arguments.end());
  std::vector<std::string> environment = EnvironmentOf(FOptions);
  // Both arrays are built before fork, so the child never allocates.
  const std::vector<char*> argv = Pointers(arguments);
  const std::vector<char*> envp = Pointers(environment);
  std::string terminalName;
  if (FOptions.terminal) {
    FTerminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (FTerminal < 0 || grantpt(FTerminal) != 0 || unlockpt(FTerminal) != 0)
      throw std::runtime_error("no pseudo-terminal");
    terminalName = ptsname(FTerminal);
    // Non-blocking, so DrainTerminal's read returns at once when nothing is pending instead of
    // stalling the test.
    fcntl(FTerminal, F_SETFL, fcntl(FTerminal, F_GETFL) | O_NONBLOCK);
  }
  // Taken before fork, so elapsed time and the hang bound both count from here.
  FStart = std::chrono::steady_clock::now();
  FPid = fork();
  if (FPid < 0)
    throw std::runtime_error("fork failed");
  if (FPid > 0)
    return;
  // The child: only async-signal-safe calls and exec from here on.
  const int null = open("/dev/null", O_RDWR);
  dup2(null, STDIN_FILENO);
  dup2(null, STDOUT_FILENO);
  if (FOptions.terminal) {
    const int terminal = open(terminalName.c_str(), O_RDWR | O_NOCTTY);
    // If the slave side cannot be opened, standard error falls back to /dev/null rather than
    // staying the test's own.
    if (terminal >= 0) {
      termios mode{};
      tcgetattr(terminal, &mode);
      cfmakeraw(&mode);
      tcsetattr(terminal, TCSANOW, &mode);
    }
    dup2(terminal >= 0 ? terminal : null, STDERR_FILENO);
  } else {
    const int errors = open(FOptions.errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    dup2(errors >= 0 ? errors : null, STDERR_FILENO);
  }
  // The exit codes 125, 126 and 127 tell a failed chdir, identity change or exec apart in
  // outcome.exitCode.
  if (!FOptions.workingFolder.empty() && chdir(FOptions.workingFolder.c_str()) != 0)
    _exit(125);
  if (FOptions.fileSizeLimit) {
    signal(SIGXFSZ, SIG_IGN); // stays ignored across exec
    // Soft and hard limits are equal, so the program cannot raise its own limit.
    const rlimit limit{*FOptions.fileSizeLimit, *FOptions.fileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The group list and group go first: once setuid drops root, the process could no longer change
  // them.
  if (FOptions.user && geteuid() == 0) {
    // Real and effective ids both change before exec, so the program stays
    // dumpable (the leak checker needs that).
    if (setgroups(0, nullptr) != 0 || setgid(FOptions.user->second) != 0 ||
        setuid(FOptions.user->first) != 0)
      _exit(126);
  }
  execve(argv[0], argv.data(), envp.data());
  _exit(127);
}

bool ProgramRun::Reap(bool block) {
  int status = 0;
  // Returns false both when a non-blocking wait finds the child still running and on a waitpid
  // error; on success FPid becomes -1, so later Kill and Signal do nothing.
  const pid_t done = waitpid(FPid, &status, block ? 0 : WNOHANG);
  if (done != FPid)
    return false;
  FPid = -1;
  FOutcome.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - FStart);
  if (WIFEXITED(status))
    FOutcome.exitCode = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    FOutcome.signal = WTERMSIG(status);
  if (FOptions.terminal) {
    // Drained once more after exit, to collect what the program wrote just before ending.
    DrainTerminal();
    FOutcome.errors = FTerminalOutput;
  } else {
    FOutcome.errors = testsupport::ReadFile(FOptions.errorFile);
  }
  return true;
}

void ProgramRun::DrainTerminal() {
  if (FTerminal < 0)
    return;
  char buffer[4096];
  // Stops when read returns 0 or -1, which covers EAGAIN with nothing pending and the error
  // reported once the slave side is closed.
  for (ssize_t n; (n = read(FTerminal, buffer, sizeof buffer)) > 0;)
    FTerminalOutput.append(buffer, static_cast<size_t>(n));
}

bool ProgramRun::Running() {
  DrainTerminal(); // a terminal that is not read blocks the run
  return FPid > 0 && !Reap(false);
}

bool ProgramRun::WaitFor(const std::function<bool()>& when) {
  while (Running()) {
    if (when())
      return true;
    // The bound counts from Start, not from this call, so several WaitFor calls share the one
    // 120-second budget; after a hang the child is killed but reaped only by Wait or the
    // destructor.
    if (std::chrono::steady_clock::now() - FStart > kHangBound) {
      FOutcome.hung = true;
      Kill();
      return false;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return false;
}

RunOutcome ProgramRun::Wait() {
  // A predicate that is never true makes WaitFor poll until the run ends or is killed for hanging;
  // the blocking Reap then collects a killed child.
  WaitFor([] { return false; });
  if (FPid > 0)
    Reap(true);
  return FOutcome;
}

void ProgramRun::Kill() {
  Signal(SIGKILL);
}

void ProgramRun::Signal(int signal) {
  // Checking FPid keeps a signal from reaching a process that reused the pid of a run already
  // reaped.
  if (FPid > 0)
    ::kill(FPid, signal);
}

RunOutcome RunProgram(RunOptions options) {
  ProgramRun run(std::move(options));
  run.Start();
  return run.Wait();
}

} // namespace e2e
