// Loaded RDF files, shared per process by the preview and every conversion
// of the same unchanged file. A changed last-write time means a reload.
#pragma once

#include <memory>
#include <string>

class TRdfFileStruct;

class TRdfFileStructCache {
public:
  // The loaded structure of the file, loaded (again) when missing or stale;
  // it keeps whatever mode, filter and batch its last user left. A format
  // reads the file as that syntax whatever its extension. The structure
  // stays whole for its holder when the cache drops or reloads it.
  static std::shared_ptr<TRdfFileStruct> GetFileStruct(const std::string& fileName,
                                       const std::string& format = {});
  static bool IsCached(const std::string& fileName);
};
