/*
 * Creates a uniquely named folder under the system temp directory and removes it with all its
 * content on destruction; every path inside it is the folder path, a slash and the name. Also
 * reads whole files as bytes, and sets an environment variable for a scope, restoring its earlier
 * value or its absence afterwards.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrel-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so pattern then holds the created folder's
  // path.
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("mkdtemp failed");
  FPath = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failing removal from throwing out of the destructor.
  std::filesystem::remove_all(FPath, ignored);
}

std::string TempFolder::Path(const std::string& name) const {
  return FPath + "/" + name;
}

std::string TempFolder::WriteFile(const std::string& name, const std::string& content) const {
  const std::string path = Path(name);
  // Missing parent folders are created, so a name such as "a/b.txt" can be written.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return path;
}

std::string TempFolder::FailingFile() const {
  // "not-a-folder" is a regular file, so nothing can be created beneath it.
  const std::string blocker = WriteFile("not-a-folder", "x");
  return blocker + "/file.txt";
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool FileExists(const std::string& path) {
  return std::filesystem::exists(path);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : FName(name) {
  const char* old = std::getenv(name);
  // Remembers whether the variable existed, so the destructor unsets it rather than setting it to
  // an empty string.
  FHadValue = old != nullptr;
  FOldValue = old ? old : "";
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  if (FHadValue)
    setenv(FName.c_str(), FOldValue.c_str(), 1);
  else
    unsetenv(FName.c_str());
}

} // namespace testsupport
