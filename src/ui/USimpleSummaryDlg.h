// The summary step of a destination without a preview.
#pragma once

#include <QVBoxLayout>

#include "ui/USummaryDlg.h"

class TSimpleSummaryDlg : public TSummaryDlg {
  Q_OBJECT

public:
  explicit TSimpleSummaryDlg(QWidget* parent = nullptr) : TSummaryDlg(parent) {
    Body()->addStretch(1);
  }
};
