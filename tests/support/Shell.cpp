// Shell commands of tests.
#include "support/Shell.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace testsupport {

ShellOutcome RunShell(const std::string& command) {
  // Appending 2>&1 sends standard error into the same pipe; the loop reads until end of file.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe)
    return {-1, "cannot start: " + command};
  std::string output;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
    output.append(buffer.data(), n);
  const int status = pclose(pipe);
  // A command ended by a signal has no exit code and reports -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

} // namespace testsupport
