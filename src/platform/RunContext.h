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
// The same in the user's configuration folder (settings such as
// config.ini) and in the user's state folder (exception.log).
std::string AppConfigFolder(const std::string& name);
std::string AppStateFolder(const std::string& name);
// The program's own data and configuration folders ("Kestrelmoor").
std::string ProgramDataFolder();
std::string ProgramConfigFolder();

// A file that moved from an older folder: newPath when that file exists or
// the older one does not, else oldPath, so that what an older version of
// the program wrote is still read until the file is written anew.
std::string MovedFile(const std::string& newPath, const std::string& oldPath);

} // namespace platform
