// How the program runs, for code below the application object: in the
// desktop program or unattended, and where the program keeps its data.
// The application object sets it at start-up.
#pragma once

#include <string>

namespace platform {

enum class RunMode { Unattended, Desktop };

RunMode CurrentRunMode();
void SetRunMode(RunMode mode);
inline bool IsDesktopRun() {
  return CurrentRunMode() == RunMode::Desktop;
}

// The folder of that name in the user's application-data folder, with a
// trailing delimiter, created when missing; raises "Cannot create " + the
// folder in double quotes when that fails.
std::string AppDataFolder(const std::string& name);
// The program's own data folder ("Kestrelmoor").
std::string ProgramDataFolder();

} // namespace platform
