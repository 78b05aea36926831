// Once-a-run dialogs.
#include "ui/UDialogFactory.h"

#include "cmdline/ULaunchSetting.h"

// Returns true only on the first call made while ShowLaunch is set; every later call returns
// false.
bool TDialogFactory::TakeStartTaskTurn() {
  if (FStartTaskShown || !ShowLaunch)
    return false;
  FStartTaskShown = true;
  return true;
}
