// Start dialog setting.
#include "cmdline/ULaunchSetting.h"

#include "platform/KeyStore.h"
#include "platform/NumberText.h"

namespace {

const char* const kKey = "Software\\Tarnwick\\Kestrelmoor";

} // namespace

void LoadLaunchSetting() {
  const platform::KeyStore store;
  const auto value = store.ReadString(kKey, "NotShowLaunch");
  // A Boolean text: "0" is false, any other number true; unreadable is false.
  const bool notShow = value && platform::TryStrToInt(*value).value_or(0) != 0;
  ShowLaunch = !notShow;
}

void SaveLaunchSetting() {
  platform::KeyStore store;
  store.WriteString(kKey, "NotShowLaunch", ShowLaunch ? "0" : "-1");
}
