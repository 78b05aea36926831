// Miscellaneous option controls.
#include "ui/UConvertMiscUIPackage.h"

#include <QSpinBox>

#include "ui/UFileNameEdit.h"

// Binds the spin box and the file-name edit by their object names in host.
void TConvertMiscUIPackage::BindControls(QWidget& host) {
  ErrorsToAllow = Find<QSpinBox>(host, "edtErrorsToAllow");
  LogFile = Find<TFileNameEdit>(host, "edtLogFile");
}
