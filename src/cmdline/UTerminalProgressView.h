// A one-line progress display on standard error, for runs started from a
// terminal: records, total, elapsed and remaining time, redrawn in place
// and cleared at the end. Nothing of it reaches the log.
#pragma once

#include <memory>
#include <string>

#include "convert/UConvertOutputer.h"
#include "convert/UGUIProgressMonitor.h"

class TTerminalProgressView : public TProgressView {
public:
  ~TTerminalProgressView() override { Clear(); }

  void SetBarMax(int) override {}
  void SetBarPosition(int) override {}
  void SetStatusText(const std::string& text) override { FStatus = text; }
  void SetNoticeText(const std::string&) override {}
  void SetPercentText(const std::string& text) override { FPercent = text; }
  // Redraws the line in place.
  void Repaint() override;
  // Removes the line.
  void Clear();

private:
  std::string FStatus;
  std::string FPercent;
};

// Wraps a run's outputer: its messages go on as before, and the progress
// events also draw the terminal line.
class TTerminalProgress {
public:
  explicit TTerminalProgress(TConvertOutputer& inner);
  ~TTerminalProgress();
  TConvertOutputer* Outputer() const;

private:
  class TOutputer;
  TTerminalProgressView FView;
  TGUIProgressMonitor FMonitor;
  std::unique_ptr<TOutputer> FOutputer;
};
