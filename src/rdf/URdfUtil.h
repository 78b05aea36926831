// The choice of RDF syntax by file extension, and the IRI utilities that
// make names: short names for columns, file-like names for types.
#pragma once

#include <string>
#include <string_view>

// "turtle", "n3", "ntriples", "nquads", "xml", "jsonld", "trix", "rdfa",
// "trig" by the extension (any letter case); empty for an extension that
// names no RDF syntax, or none.
std::string GetRdfFormat(const std::string& fileName);

// The format names a user may choose, for messages.
inline constexpr const char* kRdfFormatNames = "turtle, n3, ntriples, nquads, xml, jsonld";

// The name under which a predicate becomes a column: the part after the
// last "#", after a leading ":" or "@", with the first ":" of a prefixed
// name turned into "_", or after the last "/"; "http://" and "https://"
// are cut off first.
std::string GetShortName(std::string_view text);

// The name after the last "#" (else the last "/"), without its extension.
std::string GetIriFileName(const std::string& text);

// "<iri>" → "iri"; anything else unchanged.
std::string StripAngleBrackets(const std::string& text);
// The same without a copy: a view into text.
std::string_view StripAngleBracketsView(std::string_view text);

// Cuts a "# comment" after a statement's ";" or ".", unless the "#" may
// belong to an IRI (a ">" follows it).
std::string RemoveLineComment(const std::string& line);
