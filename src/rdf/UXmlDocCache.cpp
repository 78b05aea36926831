// XML outline cache.
#include "rdf/UXmlDocCache.h"

#include "platform/Exception.h"
#include "rdf/UFileCache.h"
#include "rdf/UXmlDescriptionStream.h"

namespace {

TFileCache<TXmlOutline>& Cache() {
  static TFileCache<TXmlOutline> cache;
  return cache;
}

} // namespace

std::unique_ptr<TXmlOutline> TXmlOutline::Read(const std::string& fileName) {
  auto outline = std::make_unique<TXmlOutline>();
  // The outline ends at the first fault, having counted the descriptions
  // before it, and keeps the fault.
  try {
    TXmlDescriptionStream stream(fileName, nullptr);
    outline->RootAttributes = stream.RootAttributes();
    while (stream.Skip())
      ++outline->Descriptions;
  } catch (const Exception& error) {
    outline->Error = error.Message();
  }
  return outline;
}

std::shared_ptr<const TXmlOutline> TXmlDocCache::GetOutline(const std::string& fileName) {
  return Cache().Get(fileName, &TXmlOutline::Read);
}

bool TXmlDocCache::IsCached(const std::string& fileName) {
  return Cache().Contains(fileName);
}
