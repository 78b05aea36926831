// Relative IRI references resolved against a base IRI (RFC 3986, section
// 5.2), and the IRI of a local file, which is the base of a document that
// names none.
#pragma once

#include <string>
#include <string_view>

// The target IRI of reference read against base. A reference with a
// scheme is only cleared of its dot segments.
std::string ResolveIri(const std::string& base, const std::string& reference);

// Whether ResolveIri would change reference: it has no scheme, or dot
// segments to clear.
bool NeedsResolving(std::string_view reference);

// "file:///folder/name.rdf" for a path, made absolute without "." and ".."
// segments; characters that an
// IRI may not hold (blanks, "#", "?", "%" …) are percent-encoded, others,
// non-ASCII letters too, stay as they are.
std::string FileIri(const std::string& path);
