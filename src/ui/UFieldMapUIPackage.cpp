// Field map controls.
#include "ui/UFieldMapUIPackage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QTableView>

// Finds the controls by object name under host. Only "cbMapColumns" is looked up as optional, so
// MapColumns may stay null while the others are required.
void TFieldMapUIPackage::BindControls(QWidget& host) {
  MapColumns = FindOptional<QCheckBox>(host, "cbMapColumns");
  Fields = Find<QTableView>(host, "grdFields");
  SelectAll = Find<QAbstractButton>(host, "btnSelectAll");
  SelectNone = Find<QAbstractButton>(host, "btnSelectNone");
}
