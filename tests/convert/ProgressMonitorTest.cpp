/*
 * Checks that the GUI progress monitor writes its bar range, bar position, percent and status text
 * into a bound view. A recording view stands in for the window and a fake clock fixes the elapsed
 * time. The two cases cover a known total, where redraws happen only on step multiples, and an
 * unknown total, where the bar grows with the count.
 */
#include "convert/UGUIProgressMonitor.h"

#include <gtest/gtest.h>

#include "support/FakeClock.h"

namespace {

// Stores the last value of each view call so the tests can read what the monitor drew.
class RecordingView : public TProgressView {
public:
  void SetBarMax(int value) override { max = value; }
  void SetBarPosition(int value) override { position = value; }
  void SetStatusText(const std::string& text) override { status = text; }
  void SetNoticeText(const std::string& text) override { notice = text; }
  void SetPercentText(const std::string& text) override { percent = text; }
  int max = 0, position = 0;
  std::string status, notice, percent;
};

} // namespace

TEST(GUIProgressMonitor, KnownTotal) {
  testsupport::ScopedFakeClock clock;
  RecordingView view;
  TGUIProgressMonitor monitor;
  monitor.Bind(&view);
  monitor.StartTime = static_cast<double>(clock.TickCount());
  monitor.SetMax(200);
  monitor.SetStep(50);
  clock.Advance(30'000);
  monitor.Progress(49); // not a multiple of the step: nothing drawn
  EXPECT_EQ(view.status, "");
  monitor.Progress(50);
  EXPECT_EQ(view.position, 50);
  EXPECT_EQ(view.percent, "25 %");
  // 50 of 200 records gives 25 %; 50 records in 30 s puts the remaining 150 at 90 s, shown as
  // 00:01:30.
  EXPECT_EQ(view.status, "50 records / 200 records    Elapsed: 00:00:30    Remaining: 00:01:30");
}

TEST(GUIProgressMonitor, UnknownTotal) {
  testsupport::ScopedFakeClock clock;
  RecordingView view;
  TGUIProgressMonitor monitor;
  monitor.Bind(&view);
  monitor.StartTime = static_cast<double>(clock.TickCount());
  // A negative maximum means the total is unknown: the status shows "> n records" and the
  // remaining time stays at zero.
  monitor.SetMax(-1);
  monitor.Progress(7);
  EXPECT_EQ(view.max, 8); // the bar follows the count
  EXPECT_EQ(view.status, "7 records / > 7 records    Elapsed: 00:00:00    Remaining: 00:00:00");
  // Setting a position past the last count moves the bar maximum up to it.
  monitor.SetPosition(9);
  EXPECT_EQ(view.max, 9);
  monitor.AppendStatusText("Total Records: 9");
  // Appended text follows the current status after four spaces.
  EXPECT_NE(view.status.find("    Total Records: 9"), std::string::npos);
}
