// XDG base directories and the executable's location.
#include "platform/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// An unset variable reads as an empty string, so callers treat unset and empty alike.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// An XDG folder: the variable's value when it is an absolute path, else
// the folder under the home folder.
std::string XdgFolder(const char* variable, const char* underHome) {
  // Only a leading '/' counts as absolute; a relative value such as "conf" falls back to the
  // folder under home.
  const std::string value = Env(variable);
  if (!value.empty() && value.front() == PathDelim)
    return value;
  return IncludeTrailingPathDelimiter(HomeFolder()) + underHome;
}

// A variable of user-dirs.dirs, e.g. XDG_DOCUMENTS_DIR="$HOME/Documents".
std::string UserDirsEntry(const std::string& name) {
  // A missing or unreadable file leaves the stream failed, so the loop never runs and the result
  // is empty; the first line that starts with the name wins.
  std::ifstream in(IncludeTrailingPathDelimiter(ConfigFolder()) + "user-dirs.dirs");
  std::string line;
  const std::string prefix = name + "=";
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) != 0)
      continue;
    std::string value = line.substr(prefix.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    // Only a leading "$HOME" is expanded, so "$HOME/Docs" becomes the home folder plus "/Docs";
    // any other variable stays as written and DocumentsFolder then rejects it as relative.
    if (value.rfind("$HOME", 0) == 0)
      value = HomeFolder() + value.substr(5);
    return value;
  }
  return {};
}

} // namespace

std::string HomeFolder() {
  std::string home = Env("HOME");
  // Falls back to the password database when HOME is empty or unset, and to "/" when that fails
  // too, so the result is never empty.
  if (home.empty())
    if (const passwd* pw = getpwuid(getuid()))
      home = pw->pw_dir;
  return home.empty() ? "/" : home;
}

std::string ConfigFolder() {
  return XdgFolder("XDG_CONFIG_HOME", ".config");
}

std::string DataFolder() {
  return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string StateFolder() {
  return XdgFolder("XDG_STATE_HOME", ".local/state");
}

std::string DocumentsFolder() {
  const auto absolute = [](const std::string& path) {
    return !path.empty() && path.front() == PathDelim;
  };
  std::string value = Env("XDG_DOCUMENTS_DIR");
  if (!absolute(value))
    value = UserDirsEntry("XDG_DOCUMENTS_DIR");
  return absolute(value) ? value : IncludeTrailingPathDelimiter(HomeFolder()) + "Documents";
}

std::string ExecutablePath() {
  std::error_code error;
  // When the link cannot be read the result is empty, and ProgramFileOf then finds nothing.
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

std::string ExecutableName() {
  return std::filesystem::path(ExecutablePath()).filename().string();
}

std::string ProgramFileOf(const std::string& executable, const std::string& dataFromBin,
                          const std::string& name) {
  namespace fs = std::filesystem;
  if (executable.empty())
    return {};
  const fs::path folder = fs::path(executable).parent_path();
  std::error_code error;
  // The installed place is tried first, and the error_code keeps a missing candidate from
  // throwing. With folder /usr/bin, dataFromBin "../share/k" and name "help", lexically_normal
  // turns /usr/bin/../share/k/help into /usr/share/k/help.
  for (const fs::path& candidate : {folder / dataFromBin / name, folder / name})
    if (fs::is_regular_file(candidate, error))
      return candidate.lexically_normal().string();
  return {};
}

std::string ProgramFile(const std::string& name) {
  return ProgramFileOf(ExecutablePath(), KESTREL_DATA_FROM_BIN, name);
}

std::string IncludeTrailingPathDelimiter(const std::string& path) {
  if (!path.empty() && path.back() == PathDelim)
    return path;
  return path + PathDelim;
}

std::string ExcludeTrailingPathDelimiter(const std::string& path) {
  // Removes one delimiter only, and never from "/" itself, so the root stays a path.
  if (path.size() > 1 && path.back() == PathDelim)
    return path.substr(0, path.size() - 1);
  return path;
}

bool ForceDirectories(const std::string& path) {
  if (path.empty())
    return false;
  std::error_code error;
  // The error of create_directories is not returned; the check below decides, so an already
  // existing folder counts as success.
  std::filesystem::create_directories(path, error);
  return std::filesystem::is_directory(path, error);
}

std::string ResolveRelativePath(const std::string& path, const std::string& writtenIn) {
  namespace fs = std::filesystem;
  if (path.empty() || path == "-" || path.find("://") != std::string::npos ||
      fs::path(path).is_absolute())
    return path;
  std::error_code error;
  // The base is writtenIn's folder, made absolute against the current folder: writtenIn
  // "work/s.ini" and path "a.csv" give <cwd>/work/a.csv.
  const fs::path base = fs::absolute(fs::path(writtenIn), error).parent_path();
  const fs::path beside = (base / path).lexically_normal();
  if (fs::exists(beside, error))
    return beside.string();
  const fs::path here = fs::absolute(fs::path(path), error).lexically_normal();
  if (!error && fs::exists(here, error))
    return here.string();
  // When neither exists the file's folder wins, so an output a run will create lands beside the
  // session file.
  return beside.string();
}

bool ForcePrivateDirectory(const std::string& path) {
  if (!ForceDirectories(path))
    return false;
  // Only the last folder gets mode 0700; parents created on the way keep their default mode.
  return ::chmod(path.c_str(), S_IRWXU) == 0;
}

} // namespace platform
