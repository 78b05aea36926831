// The progress of a run drawn on window controls: a progress bar, a
// status, a notice and a percent label, and the output lines in a text box.
// The run may report from any thread; the controls change on their own,
// in the order reported. The controls must outlive the run.
#pragma once

#include "convert/UGUIProgressMonitor.h"
#include "convert/UProgressConvertOutputer.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;

class TQtProgressView : public TProgressView {
public:
  // Any label may be absent; none is owned.
  TQtProgressView(QProgressBar& bar, QLabel* status, QLabel* notice, QLabel* percent);

  void SetBarMax(int max) override;
  void SetBarPosition(int position) override;
  void SetStatusText(const std::string& text) override;
  void SetNoticeText(const std::string& text) override;
  void SetPercentText(const std::string& text) override;
  void Repaint() override;

private:
  QProgressBar& FBar;
  QLabel* FStatus;
  QLabel* FNotice;
  QLabel* FPercent;
};

class TQtOutputPage : public TOutputPage {
public:
  explicit TQtOutputPage(QPlainTextEdit& memo) : FMemo(memo) {}
  void Clear() override;
  void AddLine(const std::string& text) override;

private:
  QPlainTextEdit& FMemo;
};
