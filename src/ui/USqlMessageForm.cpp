// SQL message window.
#include "ui/USqlMessageForm.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/UFormControls.h"
#include "ui/USqlHighlighter.h"

TSqlMessageForm::TSqlMessageForm(QWidget* parent)
    : QDialog(parent), FMessage(Named(new QLabel(this), "lblMessage")),
      FSql(Named(new QPlainTextEdit(this), "memSql")) {
  setObjectName("SqlMessageForm");
  setWindowTitle("Sql Message");
  FMessage->setWordWrap(true);
  FMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
  FSql->setReadOnly(true);
  FSql->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  FSql->setAccessibleName("SQL");
  // The highlighter is parented to the editor's document and lives as long as it; no pointer to it
  // is kept.
  new TSqlHighlighter(FSql->document());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button emits rejected, so the dialog ends through reject.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FMessage);
  layout->addWidget(FSql, 1);
  layout->addWidget(buttons);
  resize(640, 360);
}

void TSqlMessageForm::SetSql(const QString& sql) {
  // Line breaks become LF before display, so Sql() returns LF-only text rather than the text as
  // given.
  FSql->setPlainText(QString(sql).replace("\r\n", "\n"));
}

void TSqlMessageForm::SetMessage(const QString& text, bool error) {
  FMessage->setText(text);
  // Without an error the label uses the palette's window text colour, so it follows the current
  // theme.
  FMessage->setStyleSheet(error ? "color: #c62828;" : "color: palette(window-text);");
}

QString TSqlMessageForm::Message() const {
  return FMessage->text();
}

QString TSqlMessageForm::Sql() const {
  return FSql->toPlainText();
}
