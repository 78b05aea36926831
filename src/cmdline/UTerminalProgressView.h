// A one-line progress display on standard error, for runs started from a
// terminal that can draw one (platform::StatusLineWanted): records, total,
// elapsed and remaining time, redrawn in place at most ten times a second
// and cleared at the end. Nothing of it reaches the log.
#pragma once

#include <cstdint>
#include <string>

#include "convert/UConvertOutputer.h"
#include "convert/UGUIProgressMonitor.h"

class TTerminalProgressView : public TProgressView {
public:
  // The line is drawn again no sooner than this after the last time.
  static constexpr uint64_t kRedrawMilliseconds = 100;

  ~TTerminalProgressView() override { Clear(); }

  void SetBarMax(int) override {}
  void SetBarPosition(int) override {}
  void SetStatusText(const std::string& text) override { FStatus = text; }
  void SetNoticeText(const std::string&) override {}
  void SetPercentText(const std::string& text) override { FPercent = text; }
  // Redraws the line in place, unless it was drawn less than
  // kRedrawMilliseconds ago.
  void Repaint() override;
  // Removes the line; the next Repaint draws at once.
  void Clear();

private:
  std::string FStatus;
  std::string FPercent;
  bool FDrawn = false;
  uint64_t FDrawnAt = 0;
};

// Watches a run and draws its progress; meant to sit beside the run's log
// outputer (a TTeeConvertOutputer), it writes no log of its own.
class TTerminalProgressOutputer : public TConvertOutputer {
public:
  TTerminalProgressOutputer();

  void Attach() override {}
  void Output(const std::string&) override {}
  void OnError(TConvertStatus&) override {}
  void OnBreak(TConvertStatus&) override {}
  void OnStart(TConvertStatus& status) override;
  void OnProgress(TConvertStatus& status) override;
  void OnEnd(TConvertStatus& status) override;

private:
  TTerminalProgressView FView;
  TGUIProgressMonitor FMonitor;
};
