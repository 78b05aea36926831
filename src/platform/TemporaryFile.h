// A file of the program's own in the system's temporary folder, removed
// when the object goes.
#pragma once

#include <string>

namespace platform {

class TemporaryFile {
public:
  // A new, empty file whose name starts with prefix.
  explicit TemporaryFile(const std::string& prefix);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& Path() const { return FPath; }
  // Fills the file with everything the standard input holds. Raises
  // EInOutError when it cannot be written.
  void CopyStandardInput();

private:
  std::string FPath;
};

} // namespace platform
