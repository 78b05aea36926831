// File-name box.
#include "ui/UFileNameEdit.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

TFileNameEdit::TFileNameEdit(QWidget* parent)
    : QWidget(parent), FEdit(new QLineEdit(this)), FButton(new QToolButton(this)) {
  FButton->setText("...");
  FButton->setToolTip("Choose a file");
  FButton->setAccessibleName("Choose a file");
  setFocusProxy(FEdit);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(FEdit, 1);
  layout->addWidget(FButton);
  connect(FEdit, &QLineEdit::textChanged, this, &TFileNameEdit::textChanged);
  connect(FEdit, &QLineEdit::textEdited, this, &TFileNameEdit::fileChosen);
  connect(FButton, &QToolButton::clicked, this, &TFileNameEdit::Browse);
}

QString TFileNameEdit::text() const {
  return FEdit->text();
}

void TFileNameEdit::setText(const QString& text) {
  FEdit->setText(text);
}

void TFileNameEdit::SetReadOnlyText(bool value) {
  FEdit->setReadOnly(value);
}

void TFileNameEdit::Browse() {
  const QString file =
      FForSaving ? QFileDialog::getSaveFileName(this, accessibleName(), text(), FFilter)
                 : QFileDialog::getOpenFileName(this, accessibleName(), text(), FFilter);
  if (file.isEmpty())
    return;
  setText(file);
  emit fileChosen(file);
}
