// Session save dialog.
#include "ui/USessionSaveDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "convert/UTaskSession.h"
#include "platform/UserInterface.h"
#include "ui/UFileNameEdit.h"
#include "ui/UFormControls.h"
#include "ui/UIcons.h"

TSessionSaveDlg::TSessionSaveDlg(QWidget* parent)
    : QDialog(parent), FTitle(Named(new QLabel(this), "lblTitle")),
      FFileName(Named(new TFileNameEdit(this), "edtSessionFile")) {
  setObjectName("SessionSaveDlg");
  setWindowTitle("Save Session");
  setWindowIcon(AppIcon());
  FTitle->setWordWrap(true);
  FFileName->SetForSaving(true);
  auto* form = new QFormLayout;
  form->addRow(NewBuddyLabel("Session &File", "lblSessionFile", FFileName, this), FFileName);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
  // The box's accepted() signal is never connected, so this AcceptRole button and OK close the
  // dialog only through the accept() inside Save.
  QPushButton* batch = buttons->addButton("Save && Make &Batch File", QDialogButtonBox::AcceptRole);
  batch->setObjectName("btnSaveAndMakeBatchFile");
  batch->setAccessibleName("Save & Make Batch File");
  buttons->addButton(QDialogButtonBox::Cancel);
  // Enter presses OK, which saves without a batch file.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { Save(false); });
  connect(batch, &QPushButton::clicked, this, [this] { Save(true); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FTitle);
  layout->addLayout(form);
  layout->addWidget(buttons);
  setMinimumWidth(560);
}

// Meant to be called before exec(): it fills the label, the name, the file dialog's filter and the
// extension that Save uses to complete a bare name.
void TSessionSaveDlg::SetSession(TTaskSession& session, const QString& label) {
  FTitle->setText(label);
  FFileName->setText(QString::fromStdString(session.FileName()));
  FFileName->SetFilter(FileDialogFilter(QString::fromStdString(session.FileFilter())));
  FDefaultExt = QString::fromStdString(session.DefaultExt());
}

void TSessionSaveDlg::Save(bool makeBatchFile) {
  const TSessionFileNameCheck check =
      CheckSessionFileName(FFileName->text().toStdString(), FDefaultExt.toStdString());
  // The checked or completed name is written back to the edit even when it is refused, so the user
  // sees the name that was tested.
  if (!check.FileName.empty())
    FFileName->setText(QString::fromStdString(check.FileName));
  // A refusal shows the check's message and puts focus back on the name; accept() is not reached,
  // so the dialog stays open.
  if (!check.Accepted) {
    platform::CurrentUserInterface().ShowMessage(check.Message);
    FFileName->setFocus();
    return;
  }
  // FChoice is set only here, just before accept(), so it always holds a name that passed the
  // check.
  FChoice = {check.FileName, makeBatchFile};
  accept();
}

TSessionManager::TSaveChoice TSessionSaveDlg::Ask(TTaskSession& session, const std::string& label,
                                                  QWidget* parent) {
  TSessionSaveDlg dialog(parent);
  dialog.SetSession(session, QString::fromStdString(label));
  // A cancel gives back a value-initialized TSaveChoice, whose empty file name means nothing is to
  // be saved.
  if (dialog.exec() != QDialog::Accepted)
    return {};
  return dialog.Choice();
}
