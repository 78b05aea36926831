// What a streamed RDF/XML file is made of, kept per process for every
// loader of the same unchanged file: the root's namespaces and attributes
// and the number of its descriptions, found by one pass that builds no
// tree. The loaders read the descriptions themselves, batch by batch.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct TXmlOutline {
  // The root's namespace declarations ("xmlns:foaf"), then its attributes.
  std::vector<std::pair<std::string, std::string>> RootAttributes;
  int Descriptions = 0;
  // Why the file is not well-formed XML ("XML error in …", as a loader
  // reading it raises); empty when it is.
  std::string Error;

  // Reads the file through; one that is not well-formed XML is counted up
  // to its first fault.
  static std::unique_ptr<TXmlOutline> Read(const std::string& fileName);
};

class TXmlDocCache {
public:
  static std::shared_ptr<const TXmlOutline> GetOutline(const std::string& fileName);
  static bool IsCached(const std::string& fileName);
};
