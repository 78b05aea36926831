// Where things live on this system: the user's configuration, application
// data and documents folders (XDG), and the running executable.
#pragma once

#include <string>

namespace platform {

// The folder separator of this system.
inline constexpr char PathDelim = '/';

std::string HomeFolder();
// The user's folders of the XDG base directories. A variable that is unset,
// empty or holds a relative path is ignored, as the XDG rules say.
// $XDG_CONFIG_HOME, else ~/.config: settings.
std::string ConfigFolder();
// $XDG_DATA_HOME, else ~/.local/share: data the program keeps for the user.
std::string DataFolder();
// $XDG_STATE_HOME, else ~/.local/state: logs and other state that may go.
std::string StateFolder();
// The user's documents folder: $XDG_DOCUMENTS_DIR, else the entry of
// user-dirs.dirs, else ~/Documents (relative values ignored here too).
std::string DocumentsFolder();

// Full path of the running program, and its file name.
std::string ExecutablePath();
std::string ExecutableName();

// A file the program comes with (its help pages), found relative to the
// executable so that it moves with the program whatever the prefix: in
// the installed place (the executable's folder followed by dataFromBin, the
// path from the executable's folder to the program's data folder), else
// beside the executable (a build tree). Empty when it is in neither.
std::string ProgramFileOf(const std::string& executable, const std::string& dataFromBin,
                          const std::string& name);
// The same for the running program, with the path the build installs to.
std::string ProgramFile(const std::string& name);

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
