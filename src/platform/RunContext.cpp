// Run mode and data folder.
#include "platform/RunContext.h"

#include <filesystem>

#include "platform/Exception.h"
#include "platform/Folders.h"

namespace platform {
namespace {

RunMode& Mode() {
  // Until SetRunMode is called the program counts as unattended.
  static RunMode mode = RunMode::Unattended;
  return mode;
}

} // namespace

RunMode CurrentRunMode() {
  return Mode();
}

void SetRunMode(RunMode mode) {
  Mode() = mode;
}

namespace {

std::string ForcedFolder(const std::string& base, const std::string& name) {
  // Example: base "/home/u/.config" and name "Kestrelmoor" give the folder
  // "/home/u/.config/Kestrelmoor", returned with a delimiter at its end so a file name can be
  // appended directly.
  const std::string folder = IncludeTrailingPathDelimiter(base) + name;
  if (!ForceDirectories(folder))
    throw Exception("Cannot create \"" + folder + "\"");
  return IncludeTrailingPathDelimiter(folder);
}

} // namespace

std::string AppDataFolder(const std::string& name) {
  return ForcedFolder(DataFolder(), name);
}

std::string AppConfigFolder(const std::string& name) {
  return ForcedFolder(ConfigFolder(), name);
}

std::string AppStateFolder(const std::string& name) {
  return ForcedFolder(StateFolder(), name);
}

std::string ProgramDataFolder() {
  return AppDataFolder("Kestrelmoor");
}

std::string ProgramConfigFolder() {
  return AppConfigFolder("Kestrelmoor");
}

std::string MovedFile(const std::string& newPath, const std::string& oldPath) {
  std::error_code error;
  // The error_code overloads do not throw; a check that fails counts as the file not existing.
  // With newPath missing and oldPath present the result is oldPath; once newPath is written it
  // wins.
  if (std::filesystem::exists(newPath, error) || !std::filesystem::exists(oldPath, error))
    return newPath;
  return oldPath;
}

} // namespace platform
