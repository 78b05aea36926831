// The execution step of many items: the progress over the files as well
// as the progress of the current one.
#pragma once

#include "ui/UOutputDlg.h"

class TOutputAllDlg : public TOutputDlg {
  Q_OBJECT

public:
  explicit TOutputAllDlg(QWidget* parent = nullptr);
};
