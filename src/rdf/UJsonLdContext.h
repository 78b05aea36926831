// What the "@context" of a JSON-LD node tells the loader: the names it
// maps (kept as prefixes, whatever they map to), the aliases of "@id",
// "@value" and "@type", and how the values of some terms are read: as a
// list ("@container": "@list"), as a map of languages or of keys that
// carry no statement of their own ("@language", "@index", "@id", "@type"
// containers), in reverse ("@reverse"), or as JSON ("@type": "@json").
// Terms stay known for the rest of the document; aliases only for the
// node whose context names them. A remote context is not fetched and a
// default language is not applied: both are warned about.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/NameValueList.h"
#include "rdf/UJsonDocument.h"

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
  };
  // Told about what is not read: the member that holds it and why.
  using TWarn = std::function<void(std::string_view member, const std::string& reason)>;

  // Reads the "@context" member of a node object (none: the aliases end).
  void Read(const TJsonValue* node, TNameValueList* prefixes, const TWarn& warn);
  // A new document begins: no term is known.
  void Clear() { FTerms.clear(); }
  struct TTerm {
    TTermKind Kind = TTermKind::Plain;
    // The property whose values an index map's keys are; empty for none.
    std::string IndexProperty;
    bool ValuesAreIris = false; // "@type": "@id" or "@vocab"
  };
  // What the context says of a term (a plain term when nothing).
  TTerm TermOf(const std::string& term) const;

  std::string IdAlias;
  std::string ValueAlias;
  std::string TypeAlias;

private:
  void ReadObject(const TJsonValue* context, TNameValueList* prefixes, const TWarn& warn);
  void ReadTermDefinition(const std::string& term, const TJsonValue* definition);

  std::unordered_map<std::string, TTerm> FTerms;
};
