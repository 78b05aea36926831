// Folder scan.
#include "convert/UFolderScanner.h"

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>

#include "platform/Folders.h"

namespace fs = std::filesystem;

// Clear empties both the first file and the list; Scan only appends, so a rescan without Clear
// repeats every file.
void TFolderScanner::Clear() {
  FFirstFile.clear();
  FFiles.clear();
}

void TFolderScanner::Scan() {
  // The extension is taken from the mask: "*.csv" gives ".csv", and "*.*" gives ".*", which
  // ScanFolder treats as no extension check.
  const std::string extension = Mask == "*.*" ? ".*" : fs::path(Mask).extension().string();
  ScanFolder(platform::IncludeTrailingPathDelimiter(Folder), extension);
}

void TFolderScanner::ScanFolder(const std::string& folder, const std::string& extension) {
  std::vector<std::string> files;
  std::vector<std::string> folders;
  std::error_code error;
  // With the error_code overload, a folder that cannot be opened yields no entries instead of
  // throwing.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory(error))
      folders.push_back(name);
    else
      files.push_back(name);
  }
  // The file system's order is its own: sort, so every system agrees.
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (const std::string& name : files) {
    // The mask is matched case-insensitively, but the extension check below is case-sensitive, so
    // "A.CSV" passes the mask "*.csv" here and fails there.
    if (name.find("DS_Store") != std::string::npos ||
        fnmatch(Mask.c_str(), name.c_str(), FNM_CASEFOLD) != 0)
      continue;
    if (extension != ".*" && fs::path(name).extension().string() != extension)
      continue;
    const std::string path = folder + name;
    FFiles.push_back(path);
    // The first file is the first match, in sorted, files-first order, that is not empty, unless
    // empty files are accepted.
    if (FFirstFile.empty() && (AcceptEmptyFirstFile || fs::file_size(path, error) > 0))
      FFirstFile = path;
  }
  if (!Recursive)
    return;
  // Sub-folders are searched after this folder's files, each with a trailing delimiter so that
  // folder + name forms the path.
  for (const std::string& name : folders)
    ScanFolder(folder + name + platform::PathDelim, extension);
}
