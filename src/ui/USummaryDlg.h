// The summary step: what the session converts from and to, which rows,
// how many errors to allow and the log file; "Next" runs the conversion.
#pragma once

#include "ui/UWizardDlg.h"

class QGridLayout;
class QVBoxLayout;
class QPlainTextEdit;
class TTaskSession;

class TSummaryDlg : public TWizardDlg {
  Q_OBJECT

public:
  // slot 74: the session's description into the summary text.
  virtual void ShowSession(TTaskSession& session);

protected:
  explicit TSummaryDlg(QWidget* parent = nullptr);
  // Below the options, for a step that shows more.
  QVBoxLayout* Body() const { return FBody; }

private:
  QPlainTextEdit* FSummary;
  QVBoxLayout* FBody;
};
