// Destination schema controls.
#include "ui/UDestSchemaUIPackage.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>

void TDestSchemaUIPackage::BindControls(QWidget& host) {
  SchemaLabel = Find<QLabel>(host, "lblDestSchema");
  Schema = Find<QComboBox>(host, "cbbDestSchema");
  // The table list is looked up as optional; the label and schema list are looked up with Find.
  TableList = FindOptional<QTableView>(host, "grdTableList");
}
