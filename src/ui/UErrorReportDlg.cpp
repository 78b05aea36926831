// Error report dialog.
#include "ui/UErrorReportDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The read-only text box holds the message, and both Message and the Copy button read it back from
// there. setBuddy ties the heading label to that box.
TErrorReportDlg::TErrorReportDlg(const QString& message, QWidget* parent)
    : QDialog(parent), FText(new QPlainTextEdit(message, this)) {
  setObjectName("ErrorReportDlg");
  setWindowTitle("Error - Kestrelmoor");
  auto* heading = new QLabel("Kestrelmoor met an error it could not handle:", this);
  heading->setBuddy(FText);
  FText->setReadOnly(true);
  FText->setAccessibleName("Error message");
  FText->setMinimumSize(480, 160);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Copy puts the whole message, not just a selection, on the system clipboard and leaves the
  // dialog open. Only Close ends the dialog, through rejected and then reject.
  QPushButton* copy = buttons->addButton("&Copy", QDialogButtonBox::ActionRole);
  copy->setAccessibleName("Copy");
  connect(copy, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(FText->toPlainText()); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(FText);
  layout->addWidget(buttons);
}

QString TErrorReportDlg::Message() const {
  return FText->toPlainText();
}
