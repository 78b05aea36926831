// The summary step of a table destination: the first source rows under
// the table columns they go into.
#pragma once

#include "ui/USummaryDlg.h"

class TPreviewSummaryDlg : public TSummaryDlg {
  Q_OBJECT

public:
  explicit TPreviewSummaryDlg(QWidget* parent = nullptr);
};
