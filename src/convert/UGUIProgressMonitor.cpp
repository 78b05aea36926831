// Progress monitor.
#include "convert/UGUIProgressMonitor.h"

#include <algorithm>
#include <cstdio>

#include "convert/UOutputer.h"
#include "format/UNumberFormatParser.h"
#include "platform/Clock.h"

void TGUIProgressMonitor::Bind(TProgressView* view) {
  FView = view;
  UnitText = "records";
  Reset();
}

// A total of -1 means unknown: the bar starts with a maximum of 0 and SetBarPosition grows it as
// counts arrive.
void TGUIProgressMonitor::SetMax(int total) {
  FTotal = total;
  FTotalUnknown = total == -1;
  FBarMax = FTotalUnknown ? 0 : total;
  if (FView)
    FView->SetBarMax(FBarMax);
}

void TGUIProgressMonitor::SetBarPosition(int count) {
  if (FTotalUnknown) {
    // With an unknown total the maximum stays one past the count, for example count 40 gives a
    // maximum of 41, so the bar is not full until SetPosition sets it.
    FBarMax = count + 1;
    if (FView)
      FView->SetBarMax(FBarMax);
  }
  if (FView) {
    // Clamped into 0..FBarMax, so a count beyond a known total leaves the bar full.
    FView->SetBarPosition(std::clamp(count, 0, std::max(FBarMax, 0)));
    FView->Repaint();
  }
}

void TGUIProgressMonitor::ShowPercent(int count) {
  // There is no percent without a positive total; count 250 of 1000 shows "25 %".
  if (FTotal <= 0 || !FView)
    return;
  char text[32];
  std::snprintf(text, sizeof text, "%.0f %%", count * 100.0 / FTotal);
  FView->SetPercentText(text);
}

void TGUIProgressMonitor::Progress(int count) {
  // Only every Step-th count updates the view; a Step of 0 or less turns these updates off.
  if (Step <= 0 || count % Step != 0)
    return;
  SetBarPosition(count);
  std::string totalText;
  if (FTotal > 0) {
    ShowPercent(count);
    totalText = std::to_string(FTotal);
  } else {
    // With no known total the status shows "> count", and the remaining time is 0.
    totalText = "> " + std::to_string(count);
  }
  const double elapsed = static_cast<double>(platform::GetTickCount()) - StartTime;
  const double remaining =
      FTotal > 0 ? TNumberFormatParser::RemainingTime(count, FTotal, elapsed) : 0;
  SetStatusText(std::to_string(count) + " " + UnitText + " / " + totalText + " " + UnitText +
                "    Elapsed: " + FormatDuration(elapsed) +
                "    Remaining: " + FormatDuration(remaining));
}

void TGUIProgressMonitor::SetPosition(int count) {
  SetBarPosition(count);
  // At the final position an unknown-total bar gets a maximum equal to the count, so the bar shows
  // full.
  if (FTotalUnknown) {
    FBarMax = count;
    if (FView)
      FView->SetBarMax(FBarMax);
  }
  ShowPercent(count);
}

void TGUIProgressMonitor::Reset() {
  FStatusText.clear();
  // Without a view only the stored status text is cleared.
  if (!FView)
    return;
  FView->SetBarPosition(0);
  FView->SetStatusText("");
  FView->SetPercentText("");
  FView->SetNoticeText("");
}

void TGUIProgressMonitor::SetNoticeText(const std::string& text) {
  if (FView) {
    FView->SetNoticeText(text);
    FView->Repaint();
  }
}

void TGUIProgressMonitor::SetStatusText(const std::string& text) {
  FStatusText = text;
  if (FView) {
    FView->SetStatusText(text);
    FView->Repaint();
  }
}

void TGUIProgressMonitor::AppendStatusText(const std::string& text) {
  // Builds on the last status text set here, not on what the view shows.
  SetStatusText(FStatusText + "    " + text);
}
