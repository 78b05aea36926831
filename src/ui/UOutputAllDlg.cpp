// Execution step of many items.
#include "ui/UOutputAllDlg.h"

#include <QVBoxLayout>

TOutputAllDlg::TOutputAllDlg(QWidget* parent) : TOutputDlg(parent) {
  setObjectName("OutputAllDlg");
  // Inserted at index 0, so the "Files" group sits above the inherited "Progress" group. Its
  // pbBatch and lblBatch* names keep it apart from the per-file controls.
  ProgressArea()->insertWidget(0, NewProgressGroup(WorkArea(), "Files", "pbBatch",
                                                   "lblBatchMessage", "lblBatchNotify",
                                                   "lblBatchPercent"));
}
