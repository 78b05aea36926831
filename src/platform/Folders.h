// Where things live on this system: the user's configuration, application
// data and documents folders (XDG), and the running executable.
#pragma once

#include <string>

namespace platform {

// The folder separator of this system.
inline constexpr char PathDelim = '/';

std::string HomeFolder();
// $XDG_CONFIG_HOME, else ~/.config.
std::string ConfigFolder();
// The per-user application data folder: $XDG_DATA_HOME, else ~/.local/share.
std::string DataFolder();
// The user's documents folder: $XDG_DOCUMENTS_DIR, else the entry of
// user-dirs.dirs, else ~/Documents.
std::string DocumentsFolder();

// Full path of the running program, and its file name.
std::string ExecutablePath();
std::string ExecutableName();

std::string IncludeTrailingPathDelimiter(const std::string& path);
std::string ExcludeTrailingPathDelimiter(const std::string& path);

// A path written in a file (a session, a workspace) as the user means it:
// a relative path is taken from that file's folder when something exists
// there, else from the current folder when something exists there, else
// from the file's folder (for what a run will create). Empty paths,
// absolute ones, URLs and "-" (standard input) stay as they are.
std::string ResolveRelativePath(const std::string& path, const std::string& writtenIn);

// Creates the folder and any missing parents; false when that fails.
bool ForceDirectories(const std::string& path);
// The same, and the folder itself (not its parents) is made the user's
// alone (mode 0700), also when it existed before.
bool ForcePrivateDirectory(const std::string& path);

} // namespace platform
