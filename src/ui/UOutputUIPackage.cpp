// Conversion output controls.
#include "ui/UOutputUIPackage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

// Each pointer is looked up by object name on host. The names must match those given in TOutputDlg
// and NewProgressGroup, or the binding finds a different control or none.
void TOutputUIPackage::BindControls(QWidget& host) {
  Progress = Find<QProgressBar>(host, "pbConvert");
  Message = Find<QLabel>(host, "lblMessage");
  Notify = Find<QLabel>(host, "lblNotify");
  Percent = Find<QLabel>(host, "lblPercent");
  Output = Find<QPlainTextEdit>(host, "memOutput");
}
