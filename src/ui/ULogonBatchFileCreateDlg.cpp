// Batch file dialog.
#include "ui/ULogonBatchFileCreateDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/UserInterface.h"
#include "ui/UFileNameEdit.h"
#include "ui/UFormControls.h"
#include "ui/UIcons.h"

namespace {

// Stacks the type label over the params label in a titled group box; the params wrap and can be
// selected with the mouse.
QGroupBox* NewLogonPanel(const QString& title, QLabel* type, QLabel* params, QWidget* parent) {
  auto* panel = new QGroupBox(title, parent);
  params->setWordWrap(true);
  params->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* layout = new QVBoxLayout(panel);
  layout->addWidget(type);
  layout->addWidget(params);
  return panel;
}

} // namespace

// Each control is named as it is created; file names carried in the options fill the edits last.
TLogonBatchFileCreateDlg::TLogonBatchFileCreateDlg(TLogonBatchOptions options, QWidget* parent)
    : QDialog(parent), FOptions(std::move(options)),
      FSessionFile(Named(new TFileNameEdit(this), "edtSessionFile")),
      FLogFile(Named(new TFileNameEdit(this), "edtLogFile")),
      FBatchFile(Named(new TFileNameEdit(this), "edtBatchFile")),
      FSourceType(Named(new QLabel(this), "lblSourceDBType")),
      FSourceParams(Named(new QLabel(this), "lblSourceDBParams")),
      FTargetType(Named(new QLabel(this), "lblTargetDBType")),
      FTargetParams(Named(new QLabel(this), "lblTargetDBParams")) {
  setObjectName("LogonBatchFileCreateDlg");
  setWindowTitle("Create Batch File");
  setWindowIcon(AppIcon());
  // The session file is one to open; the log and batch files are picked as files to save.
  FSessionFile->SetFilter("Sessions (*.rif *.rin);;All files (*)");
  FLogFile->SetForSaving(true);
  FLogFile->SetFilter("Log File (*.log);;All files (*)");
  FBatchFile->SetForSaving(true);
  // The batch filter is built from BatchFileExtension(): an extension e gives "Batch files (*.e)".
  FBatchFile->SetFilter(QString("Batch files (*.%1);;All files (*)")
                            .arg(QString::fromStdString(BatchFileExtension())));
  // A session file chosen in the edit runs SetSessionFile, which also overwrites the log and batch
  // names.
  connect(FSessionFile, &TFileNameEdit::fileChosen, this, &TLogonBatchFileCreateDlg::SetSessionFile);

  auto* files = new QFormLayout;
  files->addRow(NewBuddyLabel("&Session File", "lblSessionFile", FSessionFile, this), FSessionFile);
  files->addRow(NewBuddyLabel("&Log File", "lblLogFile", FLogFile, this), FLogFile);
  files->addRow(NewBuddyLabel("&Batch File", "lblBatchFile", FBatchFile, this), FBatchFile);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
  // In the caption, "&&" shows a literal ampersand and "&d" sets the shortcut; the accessible name
  // is set by hand to the plain caption.
  QPushButton* schedule =
      buttons->addButton("Create && Sche&dule Task", QDialogButtonBox::AcceptRole);
  schedule->setObjectName("btnCreateAndSchedule");
  schedule->setAccessibleName("Create & Schedule Task");
  buttons->addButton(QDialogButtonBox::Cancel);
  // OK and the schedule button call Create directly, and the box's accepted signal is left
  // unconnected, so the dialog closes only through Create or by rejection.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { Create(false); });
  connect(schedule, &QPushButton::clicked, this, [this] { Create(true); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  QGroupBox* source = NewLogonPanel("Source DB", FSourceType, FSourceParams, this);
  layout->addWidget(source);
  layout->addWidget(NewLogonPanel("Target DB", FTargetType, FTargetParams, this));
  layout->addLayout(files);
  layout->addWidget(buttons);
  // This program reads no database: its source panel has nothing to say.
  source->setVisible(FOptions.SourceLogonOption != nullptr);
  setMinimumWidth(640);
  // Only when a session file is given do the three edits take the carried names, as they are;
  // nothing is derived here.
  if (!FOptions.SessionFile.empty()) {
    FSessionFile->setText(QString::fromStdString(FOptions.SessionFile));
    FLogFile->setText(QString::fromStdString(FOptions.LogFile));
    FBatchFile->setText(QString::fromStdString(FOptions.BatchFile));
  }
}

// The log and batch names are derived from the session path and replace whatever was in those
// edits.
void TLogonBatchFileCreateDlg::SetSessionFile(const QString& file) {
  const std::string session = file.toStdString();
  FSessionFile->setText(file);
  FLogFile->setText(QString::fromStdString(DeriveLogFile(session)));
  FBatchFile->setText(QString::fromStdString(DeriveBatchFile(session)));
}

// Fills the logon labels just before showing; an empty type leaves its label blank, else a type T
// reads "T (Target DB)". Returns FCreated.
bool TLogonBatchFileCreateDlg::Execute() {
  const auto label = [](const std::string& type, const char* role) {
    return type.empty() ? QString() : QString::fromStdString(type + role);
  };
  FSourceType->setText(label(FOptions.GetSourceDBType(), " (Source DB)"));
  FSourceParams->setText(QString::fromStdString(FOptions.GetSourceDBParams()));
  FTargetType->setText(label(FOptions.GetTargetDBType(), " (Target DB)"));
  FTargetParams->setText(QString::fromStdString(FOptions.GetTargetDBParams()));
  exec();
  return FCreated;
}

void TLogonBatchFileCreateDlg::Create(bool schedule) {
  FOptions.SessionFile = FSessionFile->text().toStdString();
  FOptions.LogFile = FLogFile->text().toStdString();
  FOptions.BatchFile = FBatchFile->text().toStdString();
  // For invalid files, ErrorText is shown and the dialog closes as rejected.
  if (!FOptions.Validate()) {
    platform::CurrentUserInterface().ShowMessage(FOptions.ErrorText);
    reject();
    return;
  }
  // A failed write keeps the dialog open with FCreated unset.
  try {
    FOptions.CreateBatchFile();
  } catch (const std::exception& error) {
    // Nothing written, or a session file with part of its logon: say so,
    // and let the user choose other files.
    platform::CurrentUserInterface().ShowError(error.what());
    return;
  }
  // Set before the follow-up action, whichever button was used.
  FCreated = true;
  const QString batchFile = QString::fromStdString(FOptions.BatchFile);
  // Scheduling shows no message; without a schedule action, only the dialog closes.
  if (schedule) {
    if (FScheduleTask)
      FScheduleTask(batchFile);
  } else {
    // OK reports the created file, then opens it when an open action is set.
    platform::CurrentUserInterface().ShowMessage("File " + FOptions.BatchFile + " Created.");
    if (FOpenFile)
      FOpenFile(batchFile);
  }
  accept();
}
