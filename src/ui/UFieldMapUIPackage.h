// The controls of the field map: the grid of source and destination
// columns, and selecting all or none.
#pragma once

#include "ui/UPartUIPackage.h"

class QAbstractButton;
class QCheckBox;
class QTableView;

class TFieldMapUIPackage : public TPartUIPackage {
public:
  void BindControls(QWidget& host) override;

  QCheckBox* MapColumns = nullptr; // "cbMapColumns", optional
  QTableView* Fields = nullptr; // "grdFields"
  QAbstractButton* SelectAll = nullptr; // "btnSelectAll"
  QAbstractButton* SelectNone = nullptr; // "btnSelectNone"
};
