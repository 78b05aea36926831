// "Rename Tab Name": a new caption for a tab of the main window.
#pragma once

#include <QDialog>

class QLineEdit;

class TTabRenameDlg : public QDialog {
  Q_OBJECT

public:
  explicit TTabRenameDlg(QWidget* parent = nullptr);

  // Shows the dialog with the current name; the new name after "OK", an
  // empty text otherwise.
  QString Ask(const QString& current);
  QLineEdit* NewNameEdit() const { return FNewName; }

private:
  QLineEdit* FCurrent;
  QLineEdit* FNewName;
};
