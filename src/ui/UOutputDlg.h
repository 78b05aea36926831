// The execution step of one item: a progress bar with its percent, status
// and notice, and the output of the run.
#pragma once

#include "ui/UConvertDlg.h"

class QGridLayout;
class QVBoxLayout;

class TOutputDlg : public TConvertDlg {
  Q_OBJECT

public:
  explicit TOutputDlg(QWidget* parent = nullptr);

protected:
  // Above the output, for a step that shows more progress.
  QVBoxLayout* ProgressArea() const { return FProgressArea; }

private:
  QVBoxLayout* FProgressArea;
};

// A bar, a percent label beside it, a status and a notice label below:
// names are the bar's, then "lbl" + status, notice and percent names.
QWidget* NewProgressGroup(QWidget* parent, const QString& title, const char* barName,
                          const char* statusName, const char* noticeName,
                          const char* percentName);
