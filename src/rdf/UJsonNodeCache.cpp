// JSON reader cache.
#include "rdf/UJsonNodeCache.h"

#include "platform/UFileUtil.h"
#include "rdf/UArrayJsonObjectReader.h"
#include "rdf/UFileCache.h"
#include "rdf/UJsonFormatDetector.h"
#include "rdf/UMultipleLineJsonObjectReader.h"
#include "rdf/UOneLineJsonObjectReader.h"
#include "rdf/UWholeJsonObjectReader.h"

namespace {

// A single cache, shared by every call for the program's lifetime, created on first use.
TFileCache<TJsonObjectReader>& Cache() {
  static TFileCache<TJsonObjectReader> cache;
  return cache;
}

} // namespace

std::shared_ptr<TJsonObjectReader> TJsonNodeCache::GetObjectReader(const std::string& fileName) {
  // A large file's text and parsed values would be held as long as the
  // program runs: its reader is its loader's alone.
  if (GetFileSize(fileName) > static_cast<uint64_t>(kLargestCached))
    return CreateObjectReader(fileName);
  // Smaller files share one reader per name, which CreateObjectReader builds on the first request.
  return Cache().Get(fileName, &TJsonNodeCache::CreateObjectReader);
}

std::unique_ptr<TJsonObjectReader> TJsonNodeCache::CreateObjectReader(const std::string& fileName) {
  const TJsonFormatDetector& detector = TJsonFormatDetector::Instance();
  // The tests are tried in this order and the first that holds picks the reader; a file that
  // passes none is read as one whole document.
  if (detector.IsOneObjectPerLine(fileName))
    return std::make_unique<TOneLineJsonObjectReader>(fileName);
  if (detector.IsMultipleLineObjects(fileName))
    return std::make_unique<TMultipleLineJsonObjectReader>(fileName);
  if (detector.IsArrayOfObjects(fileName))
    return std::make_unique<TArrayJsonObjectReader>(fileName);
  return std::make_unique<TWholeJsonObjectReader>(fileName);
}

bool TJsonNodeCache::IsCached(const std::string& fileName) {
  // GetObjectReader never caches readers of files above kLargestCached.
  return Cache().Contains(fileName);
}
