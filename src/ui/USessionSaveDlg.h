// "Save Session": the session's title, the file to save it to, and
// whether a batch file that reruns it is wanted. The name is checked and
// completed before the dialog closes.
#pragma once

#include <QDialog>

#include "cmdline/USessionManager.h"

class QLabel;
class TFileNameEdit;
class TTaskSession;

class TSessionSaveDlg : public QDialog {
  Q_OBJECT

public:
  explicit TSessionSaveDlg(QWidget* parent = nullptr);

  // The label, the session's file name, its filter and default extension.
  void SetSession(TTaskSession& session, const QString& label);
  // "OK" and "Save && Make Batch File": the name checked, completed and
  // written back; a refused name keeps the dialog open.
  void Save(bool makeBatchFile);
  TSessionManager::TSaveChoice Choice() const { return FChoice; }
  TFileNameEdit& FileName() const { return *FFileName; }

  // The dialog, modally; an empty file name when cancelled.
  static TSessionManager::TSaveChoice Ask(TTaskSession& session, const std::string& label,
                                          QWidget* parent);

private:
  QLabel* FTitle;
  TFileNameEdit* FFileName;
  QString FDefaultExt;
  TSessionManager::TSaveChoice FChoice;
};
