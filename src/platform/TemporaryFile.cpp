// Temporary files.
#include "platform/TemporaryFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "platform/Exception.h"

namespace platform {

TemporaryFile::TemporaryFile(const std::string& prefix) {
  std::error_code error;
  std::string pattern =
      (std::filesystem::temp_directory_path(error) / (prefix + "-XXXXXX")).string();
  // mkstemp replaces the six X's in pattern with a unique part and creates the file, so FPath
  // names a file that exists.
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0)
    throw EInOutError("Cannot create a temporary file \"" + pattern + "\". " +
                      std::strerror(errno));
  ::close(fd);
  FPath = pattern;
}

TemporaryFile::~TemporaryFile() {
  std::error_code error;
  // Errors from removal are ignored, so the destructor never throws.
  std::filesystem::remove(FPath, error);
}

void TemporaryFile::CopyStandardInput() {
  std::FILE* out = std::fopen(FPath.c_str(), "wb");
  if (!out)
    throw EInOutError("Cannot write \"" + FPath + "\". " + std::strerror(errno));
  char buffer[1 << 16];
  bool written = true;
  // The loop stops at the end of input, on a read error or after a short write; ferror then tells
  // a failed read from the end.
  while (written) {
    const size_t count = std::fread(buffer, 1, sizeof buffer, stdin);
    if (count == 0)
      break;
    written = std::fwrite(buffer, 1, count, out) == count;
  }
  const bool readFailed = std::ferror(stdin) != 0;
  // fclose is checked as well, because buffered data may fail to reach the disk only when the file
  // is closed.
  if (std::fclose(out) != 0 || !written || readFailed)
    throw EInOutError("Cannot copy the standard input to \"" + FPath + "\".");
}

} // namespace platform
