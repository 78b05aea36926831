// Tab rename dialog.
#include "ui/UTabRenameDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

// Both line edits belong to the dialog. The current name is read-only and shown only for
// reference. OK and Cancel map to accept() and reject(), which end the exec() in Ask.
TTabRenameDlg::TTabRenameDlg(QWidget* parent)
    : QDialog(parent), FCurrent(new QLineEdit(this)), FNewName(new QLineEdit(this)) {
  setObjectName("TabRenameDlg");
  setWindowTitle("Rename Tab Name");
  FCurrent->setObjectName("edtCurrentName");
  FCurrent->setReadOnly(true);
  FNewName->setObjectName("edtNewName");
  auto* form = new QFormLayout;
  form->addRow("Current Tab name: ", FCurrent);
  form->addRow("&New Tab name: ", FNewName);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  setMinimumWidth(360);
}

// Prefills the new name with the current one, selected, so typing replaces it at once. An OK with
// the field cleared also returns an empty string, the same as Cancel.
QString TTabRenameDlg::Ask(const QString& current) {
  FCurrent->setText(current);
  FNewName->setText(current);
  FNewName->selectAll();
  FNewName->setFocus();
  return exec() == QDialog::Accepted ? FNewName->text() : QString();
}
