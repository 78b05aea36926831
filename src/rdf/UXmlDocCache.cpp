// XML document cache.
#include "rdf/UXmlDocCache.h"

#include "rdf/UFileCache.h"

namespace {

TFileCache<TXmlDocument>& Cache() {
  static TFileCache<TXmlDocument> cache;
  return cache;
}

} // namespace

TXmlDocument& TXmlDocCache::GetDocument(const std::string& fileName) {
  return Cache().Get(fileName, &TXmlDocument::LoadFromFile);
}

bool TXmlDocCache::IsCached(const std::string& fileName) {
  return Cache().Contains(fileName);
}
