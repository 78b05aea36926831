// What the line-based RDF syntaxes accept as a name, a blank node label, a
// number, a language tag or an absolute IRI. The tokenizer and the loaders
// use these to tell a term they can store from one they must warn about.
#pragma once

#include <string_view>

// A word of Turtle or N-Triples text as written (escapes not decoded).
enum class TWordKind {
  PrefixedName, // "ex:name", ":name", "ex:"
  BlankNode,    // "_:b1"
  Number,       // "12", "-1.5", "1e3", ".5"
  Boolean,      // "true", "false"
  A,            // the keyword "a"
  Other,        // none of these
};

TWordKind ClassifyWord(std::string_view word);

// The prefix of a prefixed name without its ":" ("" for the default
// prefix): letters first, no "." at its end.
bool IsPrefixName(std::string_view prefix);
// "en", "en-GB", "de-1996".
bool IsLanguageTag(std::string_view tag);
// An IRI with a scheme ("http:", "urn:"), as N-Triples requires.
bool IsAbsoluteIri(std::string_view iri);
// A character that an IRI may not hold, escaped or not. Constant: the
// tokenizer builds its table of IRI bytes from it.
constexpr bool IsForbiddenInIri(char32_t c) {
  switch (c) {
  case '<':
  case '>':
  case '"':
  case '{':
  case '}':
  case '|':
  case '^':
  case '`':
  case '\\':
    return true;
  default:
    return c <= 0x20;
  }
}
