// The text of an rdf:parseType="Literal" property: the element's content
// written as exclusive canonical XML, the form RDF compares XML literals
// in. Elements are written with start and end tags, attributes sorted,
// only the namespaces an element uses declared on it, comments left out.
#pragma once

#include <string>

#include <libxml/tree.h>

std::string XmlLiteralOf(const xmlNode* element);
