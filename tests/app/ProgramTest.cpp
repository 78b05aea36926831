// The built executable, run as a user would run it.
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/TempFolder.h"

using testsupport::ReadFile;
using testsupport::TempFolder;

namespace {

struct Outcome {
  int exitCode;
  std::string output; // standard output and standard error
};

// Runs the program without any display, bounded in time.
Outcome RunProgram(const std::string& arguments) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 " +
                              std::string(KESTRELMOOR_EXE) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
    output.append(buffer.data(), n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

} // namespace

TEST(Program, HelpPrintsTheUsage) {
  const Outcome outcome = RunProgram("--help");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_NE(outcome.output.find("session=FILE"), std::string::npos) << outcome.output;
}

TEST(Program, AnyArgumentRunsWithoutADisplayAndFailsVisibly) {
  TempFolder folder;
  const std::string log = folder.Path("run.log");
  const Outcome outcome = RunProgram("sesion=birds.rif logfile=" + log);
  EXPECT_EQ(outcome.exitCode, 1);
  // The unknown name is named, with the names there are.
  EXPECT_NE(outcome.output.find("Kestrelmoor: error: Unknown argument \"sesion=birds.rif\""),
            std::string::npos)
      << outcome.output;
  EXPECT_NE(outcome.output.find("session, workspace, sql"), std::string::npos) << outcome.output;
  EXPECT_NE(ReadFile(log).find("[error]\tUnknown argument"), std::string::npos);
}

TEST(Program, VersionAndUsage) {
  const Outcome version = RunProgram("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, "Kestrelmoor " KESTREL_VERSION "\n");
  const Outcome unknown = RunProgram("--verbose");
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_NE(unknown.output.find("Unknown argument \"--verbose\""), std::string::npos);
}

TEST(Program, WithoutArgumentsOrADisplayItSaysWhatItNeeds) {
  const Outcome outcome = RunProgram("");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(outcome.output.find("Usage: Kestrelmoor name=value"), std::string::npos)
      << outcome.output;
  EXPECT_NE(outcome.output.find("Kestrelmoor: error: the desktop program needs a display"),
            std::string::npos)
      << outcome.output;
}
