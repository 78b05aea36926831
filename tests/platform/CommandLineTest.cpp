/*
 * Checks the stored command line: argument 0 is the program, ParamCount leaves it out, and any
 * index outside the stored arguments yields an empty string.
 */
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(CommandLine, ArgumentsAreOneBasedWithTheProgramAtZero) {
  const char* argv[] = {"/opt/Kestrelmoor", "session=/tmp/a b.rif", "logfile=x.log"};
  SetCommandLine(3, argv);
  EXPECT_EQ(ParamCount(), 2);
  EXPECT_EQ(ParamStr(0), "/opt/Kestrelmoor");
  EXPECT_EQ(ParamStr(1), "session=/tmp/a b.rif");
  EXPECT_EQ(ParamStr(2), "logfile=x.log");
  EXPECT_EQ(ParamStr(3), "");
  EXPECT_EQ(ParamStr(-1), "");

  SetCommandLine({"/opt/Kestrelmoor"});
  EXPECT_EQ(ParamCount(), 0);
  // With no arguments at all, even the program name is empty and the count stays 0 instead of
  // going negative.
  SetCommandLine(std::vector<std::string>{});
  EXPECT_EQ(ParamCount(), 0);
  EXPECT_EQ(ParamStr(0), "");
}
