// Session save/load agent.
#include "ui/UConvertSessionSaveLoadAgent.h"

#include "cmdline/USessionManager.h"
#include "convert/UConvertSession.h"
#include "log/ULog.h"
#include "ui/UConvertSessionFormMapper.h"

bool TConvertSessionSaveLoadAgent::CanClose() {
  try {
    // The pages are copied into the session first, so a save writes what the pages show.
    FMapper.UpdateSession();
    // If the offer is declined, the window closes without checking the pages.
    if (!FSessions.AskToSave(FSession))
      return true;
    // Invalid pages keep the window open so that the user can correct them.
    if (!FMapper.ValidateAll())
      return false;
    FSessions.SaveSessionAs(FSession);
  } catch (const std::exception& error) {
    // Closing goes on; what failed is in the log.
    TLog::Global().Error(std::string("Closing the wizard: ") + error.what());
  }
  return true;
}

bool TConvertSessionSaveLoadAgent::Save() {
  // Unlike CanClose, the checks come before the copy, so a refused page leaves the session
  // unchanged.
  if (!FMapper.ValidateAll())
    return false;
  FMapper.UpdateSession();
  return FSessions.SaveSessionAs(FSession);
}

void TConvertSessionSaveLoadAgent::Load(const std::string& fileName) {
  // If loading throws, the pages are not refreshed.
  FSession.LoadFromFile(fileName);
  FMapper.ShowSession();
}
