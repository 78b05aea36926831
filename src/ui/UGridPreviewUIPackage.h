// The control of the preview: its grid.
#pragma once

#include <QTableView>

#include "ui/UPartUIPackage.h"

class TGridPreviewUIPackage : public TPartUIPackage {
public:
  void BindControls(QWidget& host) override { Preview = Find<QTableView>(host, "grdPreview"); }

  QTableView* Preview = nullptr; // "grdPreview"
};
