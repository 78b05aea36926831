// File-name box.
#include "ui/UFileNameEdit.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

// Focusing the box focuses its edit. textChanged is passed on at every keystroke, but fileChosen
// only fires when the user leaves the edit or presses Enter and the text differs from FChosen.
// Leaving an unchanged box reports nothing.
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
  connect(FEdit, &QLineEdit::editingFinished, this, [this] {
    if (FEdit->text() != FChosen)
      Choose(FEdit->text());
  });
  connect(FButton, &QToolButton::clicked, this, &TFileNameEdit::Browse);
}

QString TFileNameEdit::text() const {
  return FEdit->text();
}

// setText also records the text as FChosen, so a name the program sets is not reported as chosen
// when the user later leaves the box.
void TFileNameEdit::setText(const QString& text) {
  FEdit->setText(text);
  FChosen = text;
}

void TFileNameEdit::Choose(const QString& text) {
  FChosen = text;
  emit fileChosen(text);
}

void TFileNameEdit::SetReadOnlyText(bool value) {
  FEdit->setReadOnly(value);
}

// A folder dialog wins over a save dialog, which wins over an open dialog. The dialog starts at
// the current text and is titled with the box's accessible name. Cancelling gives an empty string
// and leaves the name as it was.
void TFileNameEdit::Browse() {
  const QString file =
      FForFolder ? QFileDialog::getExistingDirectory(this, accessibleName(), text())
      : FForSaving ? QFileDialog::getSaveFileName(this, accessibleName(), text(), FFilter)
                 : QFileDialog::getOpenFileName(this, accessibleName(), text(), FFilter);
  if (file.isEmpty())
    return;
  ChooseFile(file);
}

// Reads the parts as description|masks pairs, and an unpaired last part is dropped. For example,
// "Logs (*.txt)|*.log;*.txt" gives "Logs (*.log *.txt)". A "(" at the very start of a description
// is kept, since open must be above 0.
QString FileDialogFilter(const QString& formFilter) {
  const QStringList parts = formFilter.split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    // The description's own list of masks gives way to the real one.
    const qsizetype open = description.lastIndexOf('(');
    if (open > 0 && description.endsWith(')'))
      description = description.left(open).trimmed();
    QString masks = parts[i + 1];
    masks.replace(';', ' ');
    masks.replace("*.*", "*");
    filters << description + " (" + masks + ")";
  }
  return filters.join(";;");
}

void TFileNameEdit::showEvent(QShowEvent* event) {
  // A screen reader announces the edit, which has the focus: it bears the
  // box's name, and so does the button.
  if (FEdit->accessibleName().isEmpty())
    FEdit->setAccessibleName(accessibleName());
  QWidget::showEvent(event);
}
