// Log viewer.
#include "ui/ULogViewDlg.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "log/UDebugHelper.h"

// Read-only, unwrapped, fixed-width text; the closing Refresh call opens the dialog on the current
// log.
TLogViewDlg::TLogViewDlg(QWidget* parent) : QDialog(parent), FText(new QPlainTextEdit(this)) {
  setObjectName("LogViewDlg");
  setWindowTitle("Log");
  FText->setObjectName("memLog");
  FText->setAccessibleName("Log");
  FText->setReadOnly(true);
  FText->setLineWrapMode(QPlainTextEdit::NoWrap);
  FText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* refresh = buttons->addButton("&Refresh", QDialogButtonBox::ActionRole);
  // An ActionRole button does not close the box, so the dialog stays open after a refresh.
  connect(refresh, &QPushButton::clicked, this, &TLogViewDlg::Refresh);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FText);
  layout->addWidget(buttons);
  resize(900, 560);
  Refresh();
}

// Replaces the whole text with a fresh copy of the log and puts the cursor at the end, so the
// newest lines show.
void TLogViewDlg::Refresh() {
  FText->setPlainText(QString::fromStdString(TDebugHelper::GetLogText()));
  FText->moveCursor(QTextCursor::End);
}
