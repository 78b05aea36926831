// Small questions asked of libxml2 nodes while reading RDF/XML.
#pragma once

#include <string>
#include <string_view>

#include <libxml/tree.h>

// A name as written, with its prefix ("foaf:name").
std::string QualifiedName(const xmlNs* ns, const xmlChar* name);
// The namespace IRI followed by the local name; the local name alone when
// the name has no namespace.
std::string ExpandedName(const xmlNs* ns, const xmlChar* name);
std::string AttributeValue(const xmlAttr* attribute);
// xml:lang, xml:base and the other attributes XML reserves for itself
// (any name starting with "xml").
bool IsXmlAttribute(const xmlAttr* attribute);
// The value of the attribute in the namespace ns (nullptr: none) called
// name; nullptr when absent.
const xmlAttr* FindAttribute(const xmlNode* element, const char* ns, std::string_view name);
// The element's own text, its child elements' left out.
std::string OwnText(const xmlNode* element);
bool HasChildElements(const xmlNode* element);
