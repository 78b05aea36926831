// The harnesses whose code under test reads files: the input is written to
// one temporary file per process, named with the extension that chooses
// the reader, and rewritten for every input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzz {

inline std::string TempFileName(const std::string& extension) {
  const char* folder = std::getenv("TMPDIR");
  return std::string(folder && *folder ? folder : "/tmp") + "/kestrel-fuzz-" +
         std::to_string(getpid()) + "." + extension;
}

// Writes the bytes to the file; false when it cannot (the input is skipped).
inline bool WriteFile(const std::string& fileName, const uint8_t* data, size_t size) {
  std::FILE* out = std::fopen(fileName.c_str(), "wb");
  if (!out)
    return false;
  const bool written = std::fwrite(data, 1, size, out) == size;
  return std::fclose(out) == 0 && written;
}

} // namespace fuzz
