// Run mode and data folder.
#include "platform/RunContext.h"

#include "platform/Exception.h"
#include "platform/Folders.h"

namespace platform {
namespace {

RunMode& Mode() {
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

std::string AppDataFolder(const std::string& name) {
  const std::string folder = IncludeTrailingPathDelimiter(DataFolder()) + name;
  if (!ForceDirectories(folder))
    throw Exception("Cannot create \"" + folder + "\"");
  return IncludeTrailingPathDelimiter(folder);
}

std::string ProgramDataFolder() {
  return AppDataFolder("Kestrelmoor");
}

} // namespace platform
