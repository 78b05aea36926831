// The controls of a table destination: its schema and its table.
#pragma once

#include "ui/UDestSchemaUIPackage.h"
#include "ui/UDestTableUIPackage.h"

class TTableDestUIPackage : public TPartUIPackage {
public:
  // The schema's controls, then the table's.
  void BindControls(QWidget& host) override {
    Schema.BindControls(host);
    Table.BindControls(host);
  }

  TDestSchemaUIPackage Schema;
  TDestTableUIPackage Table;
};
