// The controls of the destination schema, and optionally its table list.
#pragma once

#include "ui/UPartUIPackage.h"

class QComboBox;
class QLabel;
class QTableView;

class TDestSchemaUIPackage : public TPartUIPackage {
public:
  void BindControls(QWidget& host) override;

  QLabel* SchemaLabel = nullptr; // "lblDestSchema"
  QComboBox* Schema = nullptr; // "cbbDestSchema"
  QTableView* TableList = nullptr; // "grdTableList", optional
};
