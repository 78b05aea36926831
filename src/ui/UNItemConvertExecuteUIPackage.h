// The controls of the many-files execution page: those of one item, and
// the progress over the files.
#pragma once

#include "ui/UConvertExecuteUIPackage.h"

class TNItemConvertExecuteUIPackage : public TConvertExecuteUIPackage {
public:
  void BindControls(QWidget& host) override;

  QProgressBar* BatchProgress = nullptr; // "pbBatch"
  QLabel* BatchMessage = nullptr; // "lblBatchMessage"
  QLabel* BatchNotify = nullptr; // "lblBatchNotify"
  QLabel* BatchPercent = nullptr; // "lblBatchPercent"
};
