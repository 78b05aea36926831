// Many-files execution controls.
#include "ui/UNItemConvertExecuteUIPackage.h"

#include <QLabel>
#include <QProgressBar>

void TNItemConvertExecuteUIPackage::BindControls(QWidget& host) {
  // The base binds the controls of a single item first; the four batch controls are then looked up
  // by object name under the same host.
  TConvertExecuteUIPackage::BindControls(host);
  BatchProgress = Find<QProgressBar>(host, "pbBatch");
  BatchMessage = Find<QLabel>(host, "lblBatchMessage");
  BatchNotify = Find<QLabel>(host, "lblBatchNotify");
  BatchPercent = Find<QLabel>(host, "lblBatchPercent");
}
