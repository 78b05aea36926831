// The controls that show a running conversion: progress bar, message,
// notice and percent labels, and the output text.
#pragma once

#include "ui/UPartUIPackage.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;

class TOutputUIPackage : public TPartUIPackage {
public:
  void BindControls(QWidget& host) override;

  QProgressBar* Progress = nullptr; // "pbConvert"
  QLabel* Message = nullptr; // "lblMessage"
  QLabel* Notify = nullptr; // "lblNotify"
  QLabel* Percent = nullptr; // "lblPercent"
  QPlainTextEdit* Output = nullptr; // "memOutput"
};
