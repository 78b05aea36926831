// The built executable, run as a user would run it.
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include "support/Shell.h"
#include "support/TempFolder.h"

using testsupport::ReadFile;
using testsupport::TempFolder;

namespace {

using Outcome = testsupport::ShellOutcome;

// Runs the program without any display, bounded in time; input, when
// given, is a file for its standard input.
Outcome RunProgram(const std::string& arguments, const std::string& input = "/dev/null") {
  // The three variables are unset so the program finds no display, and timeout stops a run after
  // 30 seconds. The arguments and the input path go into one shell line as they are, so they must
  // hold no spaces or shell characters. The output checked by the tests is whatever RunShell
  // collects from this line.
  return testsupport::RunShell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 " +
                               std::string(KESTRELMOOR_EXE) + " " + arguments + " <" + input);
}

} // namespace

// --help must exit 0 and print usage text that shows the session=FILE form.
TEST(Program, HelpPrintsTheUsage) {
  const Outcome outcome = RunProgram("--help");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_NE(outcome.output.find("session=FILE"), std::string::npos) << outcome.output;
}

TEST(Program, AnyArgumentRunsWithoutADisplayAndFailsVisibly) {
  TempFolder folder;
  const std::string log = folder.Path("run.log");
  // "sesion" matches no known name. The run must exit 1, quote the argument, list the accepted
  // names and also write the error to the file given by logfile=. So the log is opened even when
  // an argument is rejected.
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
  // KESTREL_VERSION is joined to the string literals at compile time, so the output must match one
  // exact line, newline included.
  EXPECT_EQ(version.output, "Kestrelmoor " KESTREL_VERSION "\n");
  const Outcome unknown = RunProgram("--verbose");
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_NE(unknown.output.find("Unknown argument \"--verbose\""), std::string::npos);
}

TEST(Program, WithoutArgumentsOrADisplayItSaysWhatItNeeds) {
  // With no arguments the program starts its desktop form. Without a display it must print the
  // usage, say that it needs a display and exit 1.
  const Outcome outcome = RunProgram("");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(outcome.output.find("Usage: Kestrelmoor name=value"), std::string::npos)
      << outcome.output;
  EXPECT_NE(outcome.output.find("Kestrelmoor: error: the desktop program needs a display"),
            std::string::npos)
      << outcome.output;
}

TEST(Program, ASourceOfMinusIsTheStandardInput) {
  TempFolder folder;
  const std::string database = folder.Path("birds.db");
  // This needs the sqlite3 command-line tool on the PATH. The three text columns take one triple
  // per row.
  ASSERT_EQ(std::system(("sqlite3 " + database + " 'create table t (s text, p text, o text)'").c_str()),
            0);
  // SourceFile=- makes the session read standard input, and RunProgram points that at in.ttl. The
  // lines end in CRLF, like the other session files.
  const std::string session = folder.WriteFile(
      "stdin.rif", "[Load]\r\nConvertType=RdfToTable\r\nSourceType=Rdf\r\nDestType=Table\r\n"
                   "SourceFile=-\r\nRdfFormat=turtle\r\nRdfDataMode=S-P-O\r\nDestTable=t\r\n"
                   "LoadType=0\r\n");
  // The ";" gives one subject two predicate-object pairs, so the file holds two triples.
  const std::string input = folder.WriteFile(
      "in.ttl", "@prefix ex: <http://ex.org/> .\nex:kestrel ex:name \"Kestrel\" ; ex:size 35 .\n");
  const Outcome outcome =
      RunProgram("sqlite_database=" + database + " session=" + session, input);
  EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
  FILE* pipe = popen(("sqlite3 " + database + " 'select count(*) from t'").c_str(), "r");
  char count[16] = "";
  ASSERT_NE(fgets(count, sizeof count, pipe), nullptr);
  pclose(pipe);
  // Two triples in S-P-O mode give two rows. The trailing newline is part of what sqlite3 prints.
  EXPECT_STREQ(count, "2\n");
}
