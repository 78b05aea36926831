// "Start a task - Kestrelmoor": the wizards and the saved sessions, one
// click away, with the recent sessions of each kind.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QToolButton;

class TStartTaskDlg : public QDialog {
  Q_OBJECT

public:
  enum class TTask { None, Import1To1, ImportNTo1, Open1To1, OpenNTo1 };

  explicit TStartTaskDlg(QWidget* parent = nullptr);

  // What the user chose (None after "Close"); a recent session chosen from
  // a list comes with its file.
  TTask Task() const { return FTask; }
  const QString& SessionFile() const { return FSessionFile; }

  QCheckBox* NotShowBox() const { return FNotShow; }

private:
  QWidget* TaskButton(const QString& caption, TTask task);
  QToolButton* RecentButton(const std::string& listName, TTask task);
  void Choose(TTask task, const QString& file = {});

  TTask FTask = TTask::None;
  QString FSessionFile;
  QCheckBox* FNotShow;
};
