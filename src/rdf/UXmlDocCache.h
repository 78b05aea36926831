// Parsed XML documents, shared per process by every loader of the same
// unchanged file.
#pragma once

#include <string>

#include "rdf/UXmlDocument.h"

class TXmlDocCache {
public:
  static TXmlDocument& GetDocument(const std::string& fileName);
  static bool IsCached(const std::string& fileName);
};
