// The outputer of a run in a window (or on a terminal): a progress bar and
// status line through a monitor, and the messages in an output page.
#pragma once

#include <memory>
#include <string>

#include "convert/UConvertOutputer.h"
#include "convert/UGUIProgressMonitor.h"

// The lines a run prints where the user sees them (a memo of the window).
class TOutputPage {
public:
  virtual ~TOutputPage() = default;
  virtual void Clear() = 0;
  virtual void AddLine(const std::string& text) = 0;
};

class TProgressConvertOutputer : public TConvertOutputer {
public:
  TProgressConvertOutputer();

  // Binds the progress view and the output page (both not owned, either
  // may be absent).
  void Bind(TProgressView* view, TOutputPage* page);

  void Clear() override;
  // The page's memo, then the log file.
  void Output(const std::string& text) override;
  void OnError(TConvertStatus& status) override;
  // The break message shows in the notice at the end.
  void OnBreak(TConvertStatus&) override {}
  // Steps: 1 below 100 rows, a hundredth up to 10,000, then 100.
  void OnStart(TConvertStatus& status) override;
  void OnEnd(TConvertStatus& status) override;
  void OnProgress(TConvertStatus& status) override;

  TGUIProgressMonitor& Monitor() const { return *FMonitor; }

private:
  std::unique_ptr<TGUIProgressMonitor> FMonitor;
  TOutputPage* FOutputPage = nullptr;
};

// The redraw step for a total: 1 below 100, total/100 rounded up to 10,000, 100 above.
int ProgressStep(int totalRows);
