/*
 * Tests how name=value arguments are looked up, how a run with no arguments fails, and how Init
 * collects the arguments and opens the log named by logfile=. platform::SetCommandLine sets the
 * command line for the whole process. So each test sets it before it builds a processor, and the
 * last test sets it back to empty.
 */
#include "cmdline/UCmdLineProcessor.h"

#include <gtest/gtest.h>

#include "log/ULog.h"
#include "platform/CommandLine.h"
#include "support/FakeClock.h"
#include "support/TempFolder.h"

using testsupport::ReadFile;
using testsupport::TempFolder;

TEST(CmdLineOptions, NamesMatchWithoutCaseAndTheFirstOccurrenceWins) {
  const std::vector<std::string> arguments = {"anything",
                                              "SESSION= /data/a b.rif ",
                                              "session=/second.rif",
                                              "logfile=",
                                              "=orphan",
                                              "sql=a=b.sql",
                                              "session ",
                                              "x=1"};
  struct Case {
    const char* name;
    const char* value;
  } cases[] = {
      {"session", "/data/a b.rif"}, // trimmed, first one wins
      {"Session", "/data/a b.rif"},
      {"logfile", ""},
      {"sql", "a=b.sql"}, // everything after the first "="
      {"", "orphan"},     // only "=value" has the empty name
      {"anything", ""},   // an argument without "=" matches nothing
      {"workspace", ""},
  };
  // FindOptionValue takes the first argument whose name matches, ignoring case, and trims its
  // value. So "SESSION= /data/a b.rif " gives "/data/a b.rif" and wins over the later session=.
  // The value is everything after the first "=". The name "session " has no "=" and matches
  // nothing.
  for (const auto& c : cases)
    EXPECT_EQ(platform::FindOptionValue(arguments, c.name), c.value) << c.name;
}

TEST(CmdLineProcessor, NoArgumentsFailWithoutLogging) {
  // The program path alone means there are no arguments. Run returns false and Arguments stays
  // empty.
  platform::SetCommandLine({"/opt/Kestrelmoor"});
  TCmdLineProcessor processor;
  EXPECT_FALSE(processor.Run());
  EXPECT_TRUE(processor.Arguments().empty());
}

TEST(CmdLineProcessor, InitTakesEveryArgumentAndOpensTheLogAtInfo) {
  // The fixed clock gives the log line a known time stamp, with 89 ms written as "089".
  testsupport::ScopedFakeClock clock({2024, 3, 7, 5, 6, 7, 89});
  TempFolder folder;
  const std::string log = folder.Path("cmd.log");
  // Arguments keeps the padded text as given, while LogFile is trimmed.
  platform::SetCommandLine({"/opt/Kestrelmoor", "a", "logfile=  " + log + "  ", "b=c"});
  {
    TCmdLineProcessor processor;
    ASSERT_TRUE(processor.Init());
    EXPECT_EQ(processor.Arguments(),
              (std::vector<std::string>{"a", "logfile=  " + log + "  ", "b=c"}));
    EXPECT_EQ(processor.LogFile(), log);
    // The log opens at info level, so this debug line is dropped.
    TLog::GetLogger("cmdline").Debug("debug is not written");
    TLog::GetLogger("cmdline").Info("info is");
    EXPECT_FALSE(processor.Execute()); // the base runs nothing
  }
  // Once the processor is destroyed the log is closed, so this line is not written. The file then
  // holds exactly one CRLF line.
  TLog::GetLogger("cmdline").Info("after the processor is gone");
  EXPECT_EQ(ReadFile(log), "[2024-03-07 05:06:07:089] [info]\tinfo is\r\n");
  // This clears the process-wide command line so that later tests do not see these arguments.
  platform::SetCommandLine(std::vector<std::string>{});
}
