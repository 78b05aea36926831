// URL step.
#include "ui/UOpenUrlDlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <filesystem>

#include "cmdline/UFileDownloader.h"
#include "convert/UGUIProgressMonitor.h"
#include "platform/UserInterface.h"
#include "ui/UFileNameEdit.h"
#include "ui/UFormControls.h"
#include "ui/UQtProgressView.h"

namespace {

// Every message of this step reaches the user through the platform's user interface.
void Tell(const std::string& text) {
  platform::CurrentUserInterface().ShowMessage(text);
}

} // namespace

// The downloader reports to FMonitor, and FMonitor to FProgressView, which drives the bar,
// percent, status and notice labels. The members are built in the order they are declared.
TOpenUrlDlg::TOpenUrlDlg(const QString& sourceType, QWidget* parent)
    : TWizardDlg(parent), FSourceType(sourceType), FUrl(Named(new QLineEdit(WorkArea()), "edtUrl")),
      FSaveTo(Named(new TFileNameEdit(WorkArea()), "edtSaveToFileName")),
      FSaveFile(Named(new QPushButton("&Save File", WorkArea()), "btnSaveFile")),
      FStopSave(Named(new QPushButton("S&top", WorkArea()), "btnStopSave")),
      FProgress(Named(new QProgressBar(WorkArea()), "pbDownload")),
      FMonitor(std::make_unique<TGUIProgressMonitor>()),
      FDownloader(std::make_unique<TFileDownloader>()) {
  setObjectName("OpenUrlDlg");
  QWidget* area = WorkArea();
  FSaveTo->SetForSaving(true);
  FSaveTo->SetFilter(FileDialogFilter(
      "RDF files|*.ttl;*.n3;*.ntriples;*.nt;*.nq;*.rdf;*.owl;*.jsonld;*.json|All files|*.*"));
  FSaveFile->setAutoDefault(false);
  FStopSave->setAutoDefault(false);
  FStopSave->setToolTip("Stop Save");
  FStopSave->setAccessibleName("Stop Save");
  // Stop is enabled only while a download runs; StartDownload and DownloadEnded toggle it.
  FStopSave->setEnabled(false);
  FProgress->setTextVisible(false);
  FProgress->setAccessibleName("Download");
  auto* percent = Named(new QLabel(area), "lblPercent");
  auto* status = Named(new QLabel(area), "lblStatus");
  status->setWordWrap(true);
  auto* notice = Named(new QLabel(area), "lblNotice");
  notice->setWordWrap(true);
  FProgressView = std::make_unique<TQtProgressView>(*FProgress, status, notice, percent);
  FMonitor->Bind(FProgressView.get());
  FMonitor->UnitText = "bytes";
  FDownloader->SetMonitor(FMonitor.get());

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(FSaveFile);
  buttons->addWidget(FStopSave);
  buttons->addStretch(1);
  auto* progressRow = new QHBoxLayout;
  progressRow->addWidget(FProgress, 1);
  progressRow->addWidget(percent);
  auto* form = new QGridLayout;
  form->setColumnStretch(1, 1);
  form->addWidget(NewBuddyLabel("&Url:", "lblUrl", FUrl, area), 0, 0);
  form->addWidget(FUrl, 0, 1);
  form->addWidget(NewBuddyLabel("Save T&o: ", "lblSaveTo", FSaveTo, area), 1, 0);
  form->addWidget(FSaveTo, 1, 1);
  form->addLayout(buttons, 2, 1);
  form->addLayout(progressRow, 3, 1);
  form->addWidget(status, 4, 1);
  form->addWidget(notice, 5, 1);
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(12, 12, 0, 0);
  layout->addLayout(form);
  layout->addStretch(1);

  // textEdited is sent only for the user's typing, not for setText. So SetUrl does not replace a
  // save-to name set through SetSaveToFileName.
  connect(FUrl, &QLineEdit::textEdited, this, &TOpenUrlDlg::ProposeSaveTo);
  connect(FSaveFile, &QPushButton::clicked, this, &TOpenUrlDlg::SaveFile);
  // Stop is called on the window's thread while Download runs on the worker thread.
  connect(FStopSave, &QPushButton::clicked, this, [this] { FDownloader->Stop(); });
}

// A running download is stopped and waited for, so the worker thread never outlives the downloader
// and widgets it uses.
TOpenUrlDlg::~TOpenUrlDlg() {
  if (FThread) {
    FDownloader->Stop();
    FThread->wait();
  }
}

QString TOpenUrlDlg::Url() const {
  return FUrl->text();
}

void TOpenUrlDlg::SetUrl(const QString& url) {
  FUrl->setText(url);
}

QString TOpenUrlDlg::SaveToFileName() const {
  return FSaveTo->text();
}

void TOpenUrlDlg::SetSaveToFileName(const QString& fileName) {
  FSaveTo->setText(fileName);
}

// Any exception from ProposedSaveToName is shown as a message, and the save-to name then stays as
// it was.
void TOpenUrlDlg::ProposeSaveTo() {
  try {
    FSaveTo->setText(QString::fromStdString(
        ProposedSaveToName(FUrl->text().trimmed().toStdString(), FSourceType.toStdString())));
  } catch (const std::exception& error) {
    Tell(error.what());
  }
}

// The URL is checked first, then the save-to name. Text of only spaces counts as empty, and focus
// moves to the first empty field.
bool TOpenUrlDlg::CheckInput() {
  if (FUrl->text().trimmed().isEmpty()) {
    Tell("Please enter URL.");
    FUrl->setFocus();
    return false;
  }
  if (FSaveTo->text().trimmed().isEmpty()) {
    Tell("Please enter \"Save To\" filename.");
    FSaveTo->setFocus();
    return false;
  }
  return true;
}

// A call while a thread exists is ignored. Save File and Next are disabled until DownloadEnded.
// url and file are copied into the lambda, so the worker thread never reads the widgets.
void TOpenUrlDlg::StartDownload(bool thenNext) {
  if (FThread)
    return;
  FSaveFile->setEnabled(false);
  NextButton()->setEnabled(false);
  FStopSave->setEnabled(true);
  setCursor(Qt::BusyCursor);
  const std::string url = FUrl->text().trimmed().toStdString();
  const std::string file = FSaveTo->text().trimmed().toStdString();
  // Runs on the worker thread. Exceptions are caught into failure, so none leaves the thread. The
  // result is queued back so that DownloadEnded runs on the dialog's own thread.
  FThread.reset(QThread::create([this, url, file, thenNext] {
    std::string failure;
    try {
      FDownloader->Download(url, file);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    QMetaObject::invokeMethod(
        this, [this, failure, thenNext] { DownloadEnded(failure, thenNext); },
        Qt::QueuedConnection);
  }));
  FThread->setObjectName("Download");
  FThread->start();
}

// The worker has already queued this call as its last step, so the wait only lets it finish. The
// thread is then released and the controls restored before any error or "Next" follows.
void TOpenUrlDlg::DownloadEnded(const std::string& failure, bool thenNext) {
  FThread->wait();
  FThread.reset();
  unsetCursor();
  FSaveFile->setEnabled(true);
  NextButton()->setEnabled(true);
  FStopSave->setEnabled(false);
  if (!failure.empty()) {
    platform::CurrentUserInterface().ShowError(failure);
    return;
  }
  // Clicking Next runs CanLeave again, which now finds the download Complete and lets the step go.
  if (thenNext)
    NextButton()->click();
}

bool TOpenUrlDlg::Complete() const {
  // A bar whose maximum is still 0 never counts as complete; with a maximum of 1000, a value of
  // 1000 does.
  return FProgress->maximum() > 0 && FProgress->value() >= FProgress->maximum();
}

void TOpenUrlDlg::SaveFile() {
  if (CheckInput())
    StartDownload(false);
}

// The checks run in this order: input, then a file existing at the save-to path, then
// completeness, then starting a download.
bool TOpenUrlDlg::CanLeave() {
  if (!CheckInput())
    return false;
  const std::string file = FSaveTo->text().trimmed().toStdString();
  std::error_code error;
  // The error_code overload does not throw; an error reading the path counts as the file not
  // existing.
  if (!std::filesystem::exists(file, error)) {
    Tell("File " + file + " not exists.");
    FSaveTo->setFocus();
    return false;
  }
  if (Complete())
    return true;
  // With no download running, one starts with thenNext set and the step stays for now. While a
  // download runs, the user is asked to try again.
  if (!FThread) {
    // "Next" follows once the file is here.
    StartDownload(true);
    return false;
  }
  Tell("Download not complete, please try again.");
  FSaveTo->setFocus();
  return false;
}
