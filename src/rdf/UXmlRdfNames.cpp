// RDF names in RDF/XML.
#include "rdf/UXmlRdfNames.h"

#include <algorithm>

namespace {

// A linear search; the lists are short.
bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsSyntaxName(std::string_view rdfName) {
  return IsOneOf(rdfName, {"RDF", "ID", "about", "parseType", "resource", "nodeID", "datatype"});
}

} // namespace

// Empty when the namespace, its href or the name is missing, or when the href is not the RDF
// namespace. The returned view points into the node's name, so it lives only as long as the node.
std::string_view RdfNameOf(const xmlNs* ns, const xmlChar* name) {
  if (!ns || !ns->href || !name || kRdfNamespace != reinterpret_cast<const char*>(ns->href))
    return {};
  return reinterpret_cast<const char*>(name);
}

bool IsRemovedRdfName(std::string_view rdfName) {
  return IsOneOf(rdfName, {"aboutEach", "aboutEachPrefix", "bagID"});
}

// For example, "li" is refused and "Description" accepted.
bool CanNameNodeElement(std::string_view rdfName) {
  return !IsSyntaxName(rdfName) && !IsRemovedRdfName(rdfName) && rdfName != "li";
}

bool CanNamePropertyElement(std::string_view rdfName) {
  return !IsSyntaxName(rdfName) && !IsRemovedRdfName(rdfName) && rdfName != "Description";
}

// Refuses both li and Description.
bool CanNamePropertyAttribute(std::string_view rdfName) {
  return CanNamePropertyElement(rdfName) && rdfName != "li";
}

// Empty text is rejected before libxml2 is asked. xmlValidateNCName returns 0 for a valid name.
bool IsXmlNcName(const std::string& text) {
  return !text.empty() && xmlValidateNCName(reinterpret_cast<const xmlChar*>(text.c_str()), 0) == 0;
}
