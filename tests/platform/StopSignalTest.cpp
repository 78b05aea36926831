#include "platform/StopSignal.h"

#include <csignal>
#include <gtest/gtest.h>

using namespace platform;

namespace {

using THandler = void (*)(int);

THandler CurrentHandler(int signal) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  return action.sa_handler;
}

} // namespace

TEST(StopSignals, TheFirstSignalOnlyAsksToStopAndTheSecondTakesTheDefault) {
  for (const int signal : {SIGINT, SIGTERM}) {
    ClearStopSignal();
    const THandler before = CurrentHandler(signal);
    {
      StopSignals scope;
      EXPECT_EQ(StopSignalReceived(), 0);
      ASSERT_EQ(raise(signal), 0); // the process goes on
      EXPECT_EQ(StopSignalReceived(), signal);
      // A second signal would end the program as the default does.
      EXPECT_EQ(CurrentHandler(signal), SIG_DFL);
    }
    EXPECT_EQ(CurrentHandler(signal), before);
    EXPECT_EQ(StopSignalReceived(), signal); // the run asks after its scope ended
    ClearStopSignal();
    EXPECT_EQ(StopSignalReceived(), 0);
  }
  EXPECT_STREQ(StopSignalName(SIGINT), "SIGINT");
  EXPECT_STREQ(StopSignalName(SIGTERM), "SIGTERM");
}
