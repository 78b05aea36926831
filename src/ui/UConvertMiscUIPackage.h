// The controls of the miscellaneous options: errors to allow, log file.
#pragma once

#include "ui/UPartUIPackage.h"

class QSpinBox;
class TFileNameEdit;

class TConvertMiscUIPackage : public TPartUIPackage {
public:
  void BindControls(QWidget& host) override;

  QSpinBox* ErrorsToAllow = nullptr; // "edtErrorsToAllow"
  TFileNameEdit* LogFile = nullptr; // "edtLogFile"
};
