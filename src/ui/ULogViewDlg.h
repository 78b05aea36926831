// "Log": the program's in-memory debug log, to read.
#pragma once

#include <QDialog>

class QPlainTextEdit;

class TLogViewDlg : public QDialog {
  Q_OBJECT

public:
  explicit TLogViewDlg(QWidget* parent = nullptr);
  // Reads the log again.
  void Refresh();
  QPlainTextEdit* Text() const { return FText; }

private:
  QPlainTextEdit* FText;
};
