// Settings dialog.
#include "ui/ULoadOptionDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QVBoxLayout>

#include "db/UDefaultFieldType.h"
#include "db/UTableCreator.h"

// Lists the data types of the Sqlite table creator and preselects the saved default type, or the
// creator's default when none is saved.
TLoadOptionDlg::TLoadOptionDlg(QWidget* parent) : QDialog(parent), FFieldType(new QComboBox(this)) {
  setObjectName("LoadOptionDlg");
  setWindowTitle("Options");
  FFieldType->setObjectName("cbbDefaultFieldType");
  // The column types the table creator offers for new tables.
  const std::unique_ptr<TTableCreator> creator = TTableCreator::NewTableCreator("Sqlite");
  for (const std::string& type : creator->DataTypes())
    FFieldType->addItem(QString::fromStdString(type));
  // Without a setting of the user's, the creator's own default is shown.
  QString current = QString::fromStdString(DefaultFieldType());
  if (current.isEmpty())
    current = QString::fromStdString(creator->DefaultType());
  // Matching ignores case; a type missing from the list is added as an extra item, so the search
  // on the next line finds it.
  if (FFieldType->findText(current, Qt::MatchFixedString) < 0)
    FFieldType->addItem(current);
  FFieldType->setCurrentIndex(FFieldType->findText(current, Qt::MatchFixedString));
  auto* form = new QFormLayout;
  form->addRow("Default Field &Type", FFieldType);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // OK goes through the accept override below, which saves first; Cancel closes with nothing
  // saved.
  connect(buttons, &QDialogButtonBox::accepted, this, &TLoadOptionDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  setMinimumWidth(340);
}

// If saving throws, the message is shown and the dialog stays open with the choice intact; only a
// successful save closes it.
void TLoadOptionDlg::accept() {
  try {
    SaveDefaultFieldType(FFieldType->currentText().toStdString());
  } catch (const std::exception& error) {
    QMessageBox::warning(this, windowTitle(), QString::fromStdString(error.what()));
    return;
  }
  QDialog::accept();
}
