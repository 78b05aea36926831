// Whether the start dialog is shown when the desktop program starts; kept
// as "NotShowLaunch" ("-1" or "0") under the program's key.
#pragma once

// True by default: the dialog is shown.
inline bool ShowLaunch = true;

// Reads the setting; a missing or unreadable value shows the dialog.
void LoadLaunchSetting();
// Writes "-1" when the dialog is not to be shown, "0" when it is.
void SaveLaunchSetting();
