// Temporary folders and files for tests, removed when the test ends.
#pragma once

#include <string>

namespace testsupport {

class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return FPath; }
  // Path of name inside the folder.
  std::string Path(const std::string& name) const;
  // Writes content (bytes) to name inside the folder; returns its path.
  std::string WriteFile(const std::string& name, const std::string& content) const;

  // A path that can never be written, even by root: its parent is a file.
  std::string FailingFile() const;

private:
  std::string FPath;
};

// The bytes of a file; empty when it cannot be read.
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);

// Sets (or, with nullptr, unsets) an environment variable for a scope.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
  std::string FName;
  bool FHadValue;
  std::string FOldValue;
};

} // namespace testsupport
