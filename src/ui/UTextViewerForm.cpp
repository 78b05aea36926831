// The text viewer.
#include "ui/UTextViewerForm.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// No wrapping, the system's fixed-width font and both scroll bars always on keep long lines whole
// and columns of text aligned.
TTextViewerForm::TTextViewerForm(QWidget* parent) : QDialog(parent), FText(new QPlainTextEdit(this)) {
  setObjectName("TextViewerForm");
  setWindowTitle("Text");
  FText->setObjectName("memText");
  FText->setAccessibleName("Text");
  FText->setReadOnly(true);
  FText->setLineWrapMode(QPlainTextEdit::NoWrap);
  FText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  FText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Read-only text still takes Tab as a character: let it move on.
  FText->setTabChangesFocus(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setObjectName("btnClose");
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FText, 1);
  layout->addWidget(buttons);
  resize(640, 420);
}

// Moves the dialog so its centre falls on the centre of the parent's top-level window. For
// example, with the window centred at (500, 400) and this 640x420 dialog, whose rect centre is
// (319, 209), the dialog goes to (181, 191). Without a parent the default placement stays. exec()
// then blocks until the dialog closes.
void TTextViewerForm::ShowText(const QString& text) {
  FText->setPlainText(text);
  if (parentWidget())
    move(parentWidget()->window()->geometry().center() - rect().center());
  exec();
}

// Whatever ShowText last put in; the user cannot edit it.
QString TTextViewerForm::Text() const {
  return FText->toPlainText();
}
