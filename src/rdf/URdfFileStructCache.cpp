// RDF file structure cache.
#include "rdf/URdfFileStructCache.h"

#include "platform/Text.h"
#include "rdf/UFileCache.h"
#include "rdf/URdfFileStruct.h"

namespace {

TFileCache<TRdfFileStruct>& Cache() {
  // The cache is built on first use and lasts for the process.
  static TFileCache<TRdfFileStruct> cache;
  return cache;
}

} // namespace

std::shared_ptr<TRdfFileStruct> TRdfFileStructCache::GetFileStruct(const std::string& fileName,
                                                                   const std::string& format) {
  // The factory loads with the format as given, while Get receives it lowercased; LoadFile
  // lowercases a given format the same way.
  return Cache().Get(
      fileName,
      [&format](const std::string& name) {
        auto fileStruct = std::make_unique<TRdfFileStruct>();
        fileStruct->LoadFile(name, format);
        return fileStruct;
      },
      platform::LowerCase(format));
}

bool TRdfFileStructCache::IsCached(const std::string& fileName) {
  return Cache().Contains(fileName);
}
