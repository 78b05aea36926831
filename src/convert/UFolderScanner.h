// Finds the files of a folder that match a mask: names in sorted order,
// a folder's files before its sub-folders (searched depth first when
// recursive). The extension must match exactly, with case.
#pragma once

#include <string>
#include <vector>

#include "platform/Object.h"

class TFolderScanner : public TObject {
public:
  void Clear();
  void Scan();

  std::string Folder; // ends with the folder separator
  std::string Mask = "*.*";
  bool Recursive = false;
  // Whether an empty file may be the first file.
  bool AcceptEmptyFirstFile = false;

  int Count() const { return static_cast<int>(FFiles.size()); }
  // The first matching file that is not empty.
  const std::string& FirstFile() const { return FFirstFile; }
  const std::vector<std::string>& Files() const { return FFiles; }

private:
  void ScanFolder(const std::string& folder, const std::string& extension);

  std::string FFirstFile;
  std::vector<std::string> FFiles; // full paths
};
