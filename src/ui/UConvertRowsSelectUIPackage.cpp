// Row selection controls.
#include "ui/UConvertRowsSelectUIPackage.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

// Binds the combo, both spin boxes and the skip label by object name; ConvertRowCount is bound to
// the control named edtConvertRows.
void TConvertRowsSelectUIPackage::BindControls(QWidget& host) {
  ConvertRows = Find<QComboBox>(host, "cbbConvertRows");
  ConvertRowCount = Find<QSpinBox>(host, "edtConvertRows");
  SkipRows = Find<QSpinBox>(host, "edtSkipRows");
  SkipRowsLabel = Find<QLabel>(host, "lblSkipRows");
}
