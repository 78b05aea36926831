// The controls of the destination table: the table, a new one, refresh,
// the load type and update key, and optionally its data and row count.
#pragma once

#include "ui/UPartUIPackage.h"

class QAbstractButton;
class QComboBox;
class QLabel;

class TDestTableUIPackage : public TPartUIPackage {
public:
  void BindControls(QWidget& host) override;

  QComboBox* Table = nullptr; // "cbbDestTable"
  QAbstractButton* NewTable = nullptr; // "btnNewTable"
  QAbstractButton* RefreshTables = nullptr; // "btnRefreshTables"
  QComboBox* LoadType = nullptr; // "cbbLoadType"
  QLabel* UpdateKeyLabel = nullptr; // "lblUpdateKey"
  QComboBox* UpdateKey = nullptr; // "cbbUpdateKey"
  QAbstractButton* ShowTableData = nullptr; // "btnShowTableData", optional
  QAbstractButton* ShowTableCount = nullptr; // "btnShowTableCount", optional
};
