// Deterministic RDF files with realistic content for the end-to-end
// benchmark: people, organisations and places with language-tagged and
// typed literals, escapes, non-ASCII text, blank nodes and predicates with
// several values. One graph is written as N-Triples, as Turtle (prefixes,
// ";" and "," lists, nested "[ ]" nodes, bare numbers, long literals) and
// as N-Quads (a graph per group of subjects), so that the three files hold
// the same triples.
#pragma once

#include <string>

namespace bench {

struct TTripleFiles {
  std::string NTriples;
  std::string Turtle;
  std::string NQuads;
  long Triples = 0;
};

// Writes the three files of at least `triples` triples into folder (their
// names carry the count), unless an earlier run left them there.
TTripleFiles WriteTripleFiles(const std::string& folder, long triples);

// The class the relational case keeps, as the Turtle file writes it and as
// an IRI; the IRI of rdf:type.
inline constexpr const char* kFilterClass = "schema:Person";
inline constexpr const char* kFilterClassIri = "http://schema.example.org/Person";
inline constexpr const char* kRdfType = "http://www.w3.org/1999/02/22-rdf-syntax-ns#type";

} // namespace bench
