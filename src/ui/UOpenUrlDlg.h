// The "Open Url" step: the address of an RDF file and the local file to
// save it to, downloaded with a visible progress that can be stopped. The
// step cannot be left before the file is complete. The download runs on a
// thread of its own; the window stays free to show it and to stop it.
#pragma once

#include <memory>

#include "ui/UWizardDlg.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QThread;
class TFileDownloader;
class TFileNameEdit;
class TGUIProgressMonitor;
class TQtProgressView;

class TOpenUrlDlg : public TWizardDlg {
  Q_OBJECT

public:
  // sourceType: the type of the wizard's source ("Rdf"), which names the
  // proposed file.
  explicit TOpenUrlDlg(const QString& sourceType, QWidget* parent = nullptr);
  ~TOpenUrlDlg() override;

  QString Url() const;
  void SetUrl(const QString& url);
  QString SaveToFileName() const;
  void SetSaveToFileName(const QString& fileName);

  // "Save File": starts the download when the input is complete; a
  // failure reaches the error box.
  void SaveFile();
  // "Next": the input is complete and the file downloaded whole. When it
  // is not, the download starts and "Next" follows by itself once it has
  // brought the file whole.
  bool CanLeave();
  bool Downloading() const { return FThread != nullptr; }
  TFileDownloader& Downloader() const { return *FDownloader; }

private:
  bool CheckInput();
  void ProposeSaveTo();
  void StartDownload(bool thenNext);
  void DownloadEnded(const std::string& failure, bool thenNext);
  bool Complete() const;

  QString FSourceType;
  QLineEdit* FUrl;
  TFileNameEdit* FSaveTo;
  QPushButton* FSaveFile;
  QPushButton* FStopSave;
  QProgressBar* FProgress;
  std::unique_ptr<TQtProgressView> FProgressView;
  std::unique_ptr<TGUIProgressMonitor> FMonitor;
  std::unique_ptr<TFileDownloader> FDownloader;
  std::unique_ptr<QThread> FThread;
};
