/*
 * Checks that the launch dialog is shown on a first run, with no saved setting under
 * XDG_CONFIG_HOME. It then checks that SaveLaunchSetting followed by LoadLaunchSetting restores
 * both choices, whatever ShowLaunch held before each load.
 */
#include "cmdline/ULaunchSetting.h"

#include <gtest/gtest.h>

#include "platform/KeyStore.h"
#include "support/TempFolder.h"

TEST(LaunchSetting, AFirstRunShowsTheDialogAndTheChoiceIsKept) {
  testsupport::TempFolder folder;
  testsupport::ScopedEnv config("XDG_CONFIG_HOME", folder.Path().c_str());
  ShowLaunch = false;
  LoadLaunchSetting();
  EXPECT_TRUE(ShowLaunch);

  ShowLaunch = false;
  SaveLaunchSetting();
  // Hiding the dialog is stored as the string -1 under NotShowLaunch.
  EXPECT_EQ(platform::KeyStore().ReadString("Software\\Tarnwick\\Kestrelmoor", "NotShowLaunch"),
            "-1");
  ShowLaunch = true;
  LoadLaunchSetting();
  EXPECT_FALSE(ShowLaunch);

  ShowLaunch = true;
  SaveLaunchSetting();
  LoadLaunchSetting();
  EXPECT_TRUE(ShowLaunch);
}
