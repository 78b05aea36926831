// A parsed XML document and the few things the RDF/XML loader asks of it.
// Parsing reads no network and no external entity files, expands the
// entities of the internal DTD and keeps the library's limits on entity
// expansion.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <libxml/tree.h>

class TXmlDocument {
public:
  // Raises the parser's message when the file is not well-formed XML.
  static std::unique_ptr<TXmlDocument> LoadFromFile(const std::string& fileName);
  ~TXmlDocument();
  TXmlDocument(const TXmlDocument&) = delete;
  TXmlDocument& operator=(const TXmlDocument&) = delete;

  // The root element, or nullptr.
  xmlNode* Root() const;

private:
  explicit TXmlDocument(xmlDoc* document) : FDocument(document) {}
  xmlDoc* FDocument;
};

// The child elements of an element, in order.
std::vector<xmlNode*> ChildElements(const xmlNode* element);
// An element's name as written, with its prefix ("foaf:name").
std::string ElementName(const xmlNode* element);
// The element's own text (not that of nested elements), blanks trimmed.
std::string ElementText(const xmlNode* element);
// The attributes as written (names with their prefix), in order; on the
// root the namespace declarations come first ("xmlns:foaf", "xmlns").
std::vector<std::pair<std::string, std::string>> ElementAttributes(const xmlNode* element,
                                                                   bool withNamespaces = false);
