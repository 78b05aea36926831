// Task list and log viewer.
#include "ui/UConvertFormManager.h"

#include <QMainWindow>

#include "ui/ULogViewDlg.h"
#include "ui/UTaskListDlg.h"

// Opens the converter's two modal dialogs, the task list over the crontab store and the log
// viewer, each with the main window as parent.
void TConvertFormManager::ScheduledTasks(const QString& presetBatchFile) {
  TTaskListDlg dialog(FCrontab, &FMainWindow);
  if (!presetBatchFile.isEmpty())
    dialog.AddTask(presetBatchFile);
  dialog.exec();
}

void TConvertFormManager::ShowLog() {
  TLogViewDlg dialog(&FMainWindow);
  dialog.exec();
}
