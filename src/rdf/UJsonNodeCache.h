// Parsed JSON files, shared per process by every loader of the same
// unchanged file (at most 21, the first added dropped first; files over
// 64 MiB are not kept).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rdf/UJsonObjectReader.h"

class TJsonNodeCache {
public:
  // Larger files are not kept: each GetObjectReader makes a reader of its own.
  static constexpr int64_t kLargestCached = 64 * 1024 * 1024;

  // The file's reader, made again when the file changed since it was made.
  // The caller shares it, so that a reader dropped from the cache stays
  // alive for a loader that still walks its document.
  static std::shared_ptr<TJsonObjectReader> GetObjectReader(const std::string& fileName);
  // The reader the file's layout asks for: one object per line, several
  // multiple-line objects, one array of objects, or the whole file.
  static std::unique_ptr<TJsonObjectReader> CreateObjectReader(const std::string& fileName);
  static bool IsCached(const std::string& fileName);
};
