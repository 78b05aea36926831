// "Create Batch File": the logon of the database (password masked), and
// the session, log and batch files of a batch file that reruns a saved
// session unattended. "OK" writes it and opens it; "Create && Schedule
// Task" writes it and hands it to the task list.
#pragma once

#include <QDialog>
#include <functional>

#include "cmdline/ULogonBatchOptions.h"

class QLabel;
class TFileNameEdit;

class TLogonBatchFileCreateDlg : public QDialog {
  Q_OBJECT

public:
  using TFileAction = std::function<void(const QString& file)>;

  // The options carry the logons and, perhaps, the files to start with.
  explicit TLogonBatchFileCreateDlg(TLogonBatchOptions options, QWidget* parent = nullptr);

  // The session file, with the log and batch names derived from it.
  void SetSessionFile(const QString& file);
  // What "OK" does with the written file (open it in the default editor)
  // and what "Create && Schedule Task" does (the task list).
  void SetOpenFile(TFileAction action) { FOpenFile = std::move(action); }
  void SetScheduleTask(TFileAction action) { FScheduleTask = std::move(action); }
  // Fills the logon labels and shows the dialog modally; whether a batch
  // file was written.
  bool Execute();

  void Create(bool schedule);
  const TLogonBatchOptions& Options() const { return FOptions; }
  TFileNameEdit& SessionFile() const { return *FSessionFile; }
  TFileNameEdit& LogFile() const { return *FLogFile; }
  TFileNameEdit& BatchFile() const { return *FBatchFile; }
  QLabel& TargetType() const { return *FTargetType; }
  QLabel& TargetParams() const { return *FTargetParams; }

private:
  TLogonBatchOptions FOptions;
  TFileNameEdit* FSessionFile;
  TFileNameEdit* FLogFile;
  TFileNameEdit* FBatchFile;
  QLabel* FSourceType;
  QLabel* FSourceParams;
  QLabel* FTargetType;
  QLabel* FTargetParams;
  TFileAction FOpenFile;
  TFileAction FScheduleTask;
  bool FCreated = false;
};
