// Destination table controls.
#include "ui/UDestTableUIPackage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

// The table, both buttons, the load type, and the update key label and list are looked up with
// Find.
void TDestTableUIPackage::BindControls(QWidget& host) {
  Table = Find<QComboBox>(host, "cbbDestTable");
  NewTable = Find<QAbstractButton>(host, "btnNewTable");
  RefreshTables = Find<QAbstractButton>(host, "btnRefreshTables");
  LoadType = Find<QComboBox>(host, "cbbLoadType");
  UpdateKeyLabel = Find<QLabel>(host, "lblUpdateKey");
  UpdateKey = Find<QComboBox>(host, "cbbUpdateKey");
  // The data and row-count buttons are optional, so a host without them is still accepted.
  ShowTableData = FindOptional<QAbstractButton>(host, "btnShowTableData");
  ShowTableCount = FindOptional<QAbstractButton>(host, "btnShowTableCount");
}
