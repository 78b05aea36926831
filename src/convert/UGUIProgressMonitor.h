// The progress monitor of a window or a terminal: it computes the texts
// and positions and hands them to a view that draws them.
#pragma once

#include <string>

#include "convert/UProgressMonitor.h"

// What a monitor draws on. The desktop program and the terminal display
// implement it; the core never knows which.
class TProgressView {
public:
  virtual ~TProgressView() = default;
  virtual void SetBarMax(int max) = 0;
  virtual void SetBarPosition(int position) = 0;
  virtual void SetStatusText(const std::string& text) = 0;
  virtual void SetNoticeText(const std::string& text) = 0;
  virtual void SetPercentText(const std::string& text) = 0;
  virtual void Repaint() {}
};

class TGUIProgressMonitor : public TProgressMonitor {
public:
  // Binds the view (not owned); "records" as the unit; Reset.
  void Bind(TProgressView* view);

  void SetMax(int total) override;
  // Only on every Step-th count: bar, percent and the status line with
  // elapsed and remaining time.
  void Progress(int count) override;
  void SetPosition(int count) override;
  void Reset() override;
  void SetNoticeText(const std::string& text) override;
  void SetStatusText(const std::string& text) override;
  // The status line, then four blanks and text.
  void AppendStatusText(const std::string& text);

  int Total() const { return FTotal; }
  const std::string& StatusText() const { return FStatusText; }

private:
  void SetBarPosition(int count);
  void ShowPercent(int count);

  TProgressView* FView = nullptr;
  int FTotal = 0;
  bool FTotalUnknown = false;
  int FBarMax = 0;
  std::string FStatusText;
};
