// Source kind of a one-file import.
#include "ui/USelectSourceFileTypeDlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

// Both radio buttons end up as children of the "From" box, so checking one of them unchecks the
// other.
TSelectSourceFileTypeDlg::TSelectSourceFileTypeDlg(QWidget* parent)
    : QDialog(parent), FFile(new QRadioButton("&File", this)), FUrl(new QRadioButton("&Url", this)) {
  setObjectName("SelectSourceFileTypeDlg");
  setWindowTitle("Select Convert Type");
  FFile->setObjectName("rbFile");
  FUrl->setObjectName("rbUrl");
  auto* from = new QGroupBox("From", this);
  auto* choices = new QVBoxLayout(from);
  choices->addWidget(FFile);
  choices->addWidget(FUrl);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(from);
  layout->addWidget(buttons);
  // File starts checked, so an untouched dialog that is accepted reports "File".
  FFile->setChecked(true);
  setMinimumWidth(300);
}

QString TSelectSourceFileTypeDlg::Choice() const {
  // Every state other than Url being checked reads as "File".
  return FUrl->isChecked() ? "Url" : "File";
}

// Any text other than exactly "Url", an empty one included, checks File.
void TSelectSourceFileTypeDlg::SetChoice(const QString& storeType) {
  (storeType == "Url" ? FUrl : FFile)->setChecked(true);
}

QString TSelectSourceFileTypeDlg::Ask() {
  // Cancel or closing the window gives an empty QString, so callers test isEmpty() to tell a
  // refusal from a choice.
  return exec() == QDialog::Accepted ? Choice() : QString();
}
