// "Options": the default column type of new tables.
#pragma once

#include <QDialog>

class QComboBox;

class TLoadOptionDlg : public QDialog {
  Q_OBJECT

public:
  explicit TLoadOptionDlg(QWidget* parent = nullptr);

  QComboBox* FieldTypeBox() const { return FFieldType; }

  // Stores the choice ("OK").
  void accept() override;

private:
  QComboBox* FFieldType;
};
