// "Scheduled Tasks": the batch files this program runs from the user's
// crontab; add one at a time of day on chosen days, or delete one.
#pragma once

#include <QDialog>
#include <memory>

#include "cmdline/UScheduledTasks.h"

class QLabel;
class QTreeWidget;

class TTaskListDlg : public QDialog {
  Q_OBJECT

public:
  // The store is not owned.
  explicit TTaskListDlg(TCrontabStore& store, QWidget* parent = nullptr);

  // Lists the tasks again; a failure is shown in the dialog.
  void Refresh();
  // Asks for a task and adds it; presetBatchFile fills the file in.
  void AddTask(const QString& presetBatchFile = {});
  void DeleteSelected();
  QTreeWidget* List() const { return FList; }

private:
  TScheduledTasks FTasks;
  QTreeWidget* FList;
  QLabel* FMessage;
};

// The questions of a new task.
class TTaskEditDlg : public QDialog {
  Q_OBJECT

public:
  explicit TTaskEditDlg(const QString& batchFile, QWidget* parent = nullptr);
  ~TTaskEditDlg() override;
  TScheduledTask Task() const;

private:
  class TFields;
  std::unique_ptr<TFields> FFields;
};
