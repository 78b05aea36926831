// The controls of the row selection: all rows or a part, how many, how
// many to skip.
#pragma once

#include "ui/UPartUIPackage.h"

class QComboBox;
class QLabel;
class QSpinBox;

class TConvertRowsSelectUIPackage : public TPartUIPackage {
public:
  void BindControls(QWidget& host) override;

  QComboBox* ConvertRows = nullptr; // "cbbConvertRows"
  QSpinBox* ConvertRowCount = nullptr; // "edtConvertRows"
  QSpinBox* SkipRows = nullptr; // "edtSkipRows"
  QLabel* SkipRowsLabel = nullptr; // "lblSkipRows"
};
