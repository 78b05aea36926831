// What the "@context" of a JSON-LD node tells the loader: the names it
// maps (kept as prefixes, whatever they map to), whether it has a
// vocabulary ("@vocab"), the aliases of "@id", "@value" and "@type", and
// how the values of some terms are read: as a list ("@container":
// "@list"), as a map of languages or of keys that carry no statement of
// their own ("@language", "@index", "@id", "@type" containers), as named
// graphs ("@graph" containers), in reverse ("@reverse"), or as JSON
// ("@type": "@json"). Terms and the vocabulary stay known for the rest of
// the document; aliases only for the node whose context names them. A
// remote context is not fetched and a default language is not applied:
// both are warned about.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/NameValueList.h"
#include "rdf/UJsonDocument.h"

// "@" followed by letters only: the form of keywords, which no term may take.
bool IsKeywordForm(std::string_view name);

class TJsonLdContext {
public:
  enum class TTermKind {
    Plain,
    List,        // "@container": "@list"
    LanguageMap, // "@container": "@language"
    IndexMap,    // "@container": "@index": the keys carry no statement, unless
                 // "@index" names a property the nodes get them as values of
    NodeMap,     // "@container": "@id" or "@type": the keys name or type the nodes
    Reverse,     // "@reverse"
    Json,        // "@type": "@json"
    Graph,       // "@container": "@graph", also with "@index" or "@id"
  };
  // Told about what is not read: the value that holds it and why.
  using TWarn = std::function<void(const TJsonValue* at, const std::string& reason)>;

  // Reads the "@context" member of a node object (none: the aliases end).
  void Read(const TJsonValue* node, TNameValueList* prefixes, const TWarn& warn);
  // A new document begins: no term is known.
  void Clear();
  struct TTerm {
    TTermKind Kind = TTermKind::Plain;
    // The property whose values an index map's keys are; empty for none.
    std::string IndexProperty;
    bool ValuesAreIris = false; // "@type": "@id" or "@vocab"
    // A graph container's keys: "@index", "@id", or empty for no map.
    std::string GraphKeys;
  };
  // What the context says of a term (a plain term when nothing).
  TTerm TermOf(const std::string& term) const;
  // The term maps to an IRI (not to a keyword): by a definition of its own,
  // or, for any word, by a vocabulary.
  bool MapsToIri(const std::string& term) const;
  // The IRI a definition maps the term to; empty when it has none.
  std::string IriOf(const std::string& term) const;

  std::string IdAlias;
  std::string ValueAlias;
  std::string TypeAlias;

private:
  void ReadObject(const TJsonValue* context, TNameValueList* prefixes, const TWarn& warn);
  void ReadTermDefinition(const std::string& term, const TJsonValue* definition);
  // Notes what the term maps to: an IRI (or a vocabulary-relative name), a
  // keyword, or nothing (null).
  void Define(const std::string& term, const TJsonValue* mapping);

  std::unordered_map<std::string, TTerm> FTerms;
  // The terms defined as IRIs, with the IRI when the definition gives one.
  std::unordered_map<std::string, std::string> FIris;
  std::unordered_set<std::string> FAliases; // terms defined as keywords
  bool FVocabulary = false;
};
