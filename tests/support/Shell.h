// A shell command run by a test, as a user would type it: its exit status
// and what it printed.
#pragma once

#include <string>

namespace testsupport {

struct ShellOutcome {
  int exitCode; // -1 when it did not exit by itself
  std::string output; // standard output and standard error
};

// Runs command with sh, standard error joined to standard output.
ShellOutcome RunShell(const std::string& command);

} // namespace testsupport
