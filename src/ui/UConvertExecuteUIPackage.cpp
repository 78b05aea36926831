// Execution page controls.
#include "ui/UConvertExecuteUIPackage.h"

#include <QPushButton>

// Binds the output controls, then looks up the View button by its object name "btnView".
void TConvertExecuteUIPackage::BindControls(QWidget& host) {
  Output.BindControls(host);
  ViewButton = Find<QPushButton>(host, "btnView");
}
