// Adds the windows of a converter's main window that are no children:
// the scheduled tasks and the log viewer.
#pragma once

#include "ui/UMDIFormManager.h"

class TCrontabStore;

class TConvertFormManager : public TMDIFormManager {
public:
  TConvertFormManager(QMainWindow& mainWindow, TMDIPager& pager, TCrontabStore& crontab)
      : TMDIFormManager(mainWindow, pager), FCrontab(crontab) {}

  // The task list, modally; presetBatchFile asks at once for a task of it.
  void ScheduledTasks(const QString& presetBatchFile = {});
  // The "Log" viewer, modally.
  void ShowLog();

private:
  TCrontabStore& FCrontab;
};
