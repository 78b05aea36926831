// The names of the RDF vocabulary that RDF/XML gives a meaning of its own,
// and where each may stand: as a node element, a property element or a
// property attribute.
#pragma once

#include <string>
#include <string_view>

#include <libxml/tree.h>

inline const std::string kRdfNamespace = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
inline const std::string kRdfType = kRdfNamespace + "type";
inline const std::string kRdfNil = kRdfNamespace + "nil";
inline const std::string kRdfXmlLiteral = kRdfNamespace + "XMLLiteral";

// The local name of an element or attribute in the RDF namespace; empty
// for any other name.
std::string_view RdfNameOf(const xmlNs* ns, const xmlChar* name);

// The syntax names (RDF, ID, about, parseType, resource, nodeID,
// datatype) and the names RDF no longer has (aboutEach, aboutEachPrefix,
// bagID) name no node element; neither does li.
bool CanNameNodeElement(std::string_view rdfName);
// Nor a property element; neither does Description.
bool CanNamePropertyElement(std::string_view rdfName);
// Nor a property attribute; neither do Description and li.
bool CanNamePropertyAttribute(std::string_view rdfName);
// aboutEach, aboutEachPrefix, bagID.
bool IsRemovedRdfName(std::string_view rdfName);

// An XML name without a colon, as rdf:ID and rdf:nodeID values must be.
bool IsXmlNcName(const std::string& text);
