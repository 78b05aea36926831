// The error report: the message of an error the program could not handle,
// to read and to copy. It sends nothing anywhere.
#pragma once

#include <QDialog>

class QPlainTextEdit;

class TErrorReportDlg : public QDialog {
  Q_OBJECT

public:
  explicit TErrorReportDlg(const QString& message, QWidget* parent = nullptr);

  QString Message() const;

private:
  QPlainTextEdit* FText;
};
