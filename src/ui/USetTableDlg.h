// The step that chooses the destination: schema (where the database has
// schemas), table, load type and update key, and the map of source columns
// to table columns.
#pragma once

#include "ui/UWizardDlg.h"

class TSetTableDlg : public TWizardDlg {
  Q_OBJECT

public:
  explicit TSetTableDlg(QWidget* parent = nullptr);
};
