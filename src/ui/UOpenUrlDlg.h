// The "Open Url" step: the address of an RDF file and the local file to
// save it to, downloaded with a visible progress that can be stopped. The
// step cannot be left before the file is complete.
#pragma once

#include <memory>

#include "ui/UWizardDlg.h"

class QLabel;
class QLineEdit;
class QProgressBar;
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

  // "Save File": downloads when the input is complete; a failure reaches
  // the error box.
  void SaveFile();
  // "Next": the input is complete and the file downloaded whole.
  bool CanLeave();
  TFileDownloader& Downloader() const { return *FDownloader; }

private:
  bool CheckInput();
  void ProposeSaveTo();
  bool Download();

  QString FSourceType;
  QLineEdit* FUrl;
  TFileNameEdit* FSaveTo;
  QPushButton* FSaveFile;
  QPushButton* FStopSave;
  QProgressBar* FProgress;
  std::unique_ptr<TQtProgressView> FProgressView;
  std::unique_ptr<TGUIProgressMonitor> FMonitor;
  std::unique_ptr<TFileDownloader> FDownloader;
};
