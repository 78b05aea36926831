// "Text": a long text or a blob's bytes of a result cell, read-only, with
// both scroll bars.
#pragma once

#include <QDialog>

class QPlainTextEdit;

class TTextViewerForm : public QDialog {
  Q_OBJECT

public:
  explicit TTextViewerForm(QWidget* parent = nullptr);

  // Shows the text modally, centred on the parent.
  void ShowText(const QString& text);
  QString Text() const;

private:
  QPlainTextEdit* FText;
};
