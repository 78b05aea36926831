// JSON-LD contexts.
#include "rdf/UJsonLdContext.h"

#include <algorithm>

namespace {

// Recurses as deep as the value nests, which a parsed document bounds.
bool Holds(const TJsonValue* value, std::string_view text) {
  // An array holds text if any element does, nested arrays included. A null pointer or an object
  // never holds it, so an absent member gives false.
  if (JsonKind(value) == TJsonKind::Array) {
    for (size_t i = 0; i < JsonCount(value); ++i)
      if (Holds(JsonElement(value, i), text))
        return true;
    return false;
  }
  return JsonKind(value) == TJsonKind::Immediate && JsonText(value) == text;
}

} // namespace

// Example: "@type" has the keyword form, but "@" alone and "@1" do not.
bool IsKeywordForm(std::string_view name) {
  return name.size() > 1 && name[0] == '@' &&
         std::all_of(name.begin() + 1, name.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// Only the three aliases are reset here. Terms, IRIs, aliases and the vocabulary flag from earlier
// calls remain until a null part clears them.
void TJsonLdContext::Read(const TJsonValue* node, TNameValueList* prefixes, const TWarn& warn) {
  IdAlias.clear();
  ValueAlias.clear();
  TypeAlias.clear();
  const TJsonValue* context = JsonMember(node, "@context");
  // A context that is not an array is read as a list of one part. An absent @context gives count
  // 1, but the loop's null check ends it at once.
  const size_t count = JsonKind(context) == TJsonKind::Array ? JsonCount(context) : 1;
  for (size_t i = 0; i < count && context; ++i) {
    const TJsonValue* part =
        JsonKind(context) == TJsonKind::Array ? JsonElement(context, i) : context;
    switch (JsonKind(part)) {
    case TJsonKind::Object:
      ReadObject(part, prefixes, warn);
      break;
    case TJsonKind::Immediate:
      warn(part, "the remote context '" + JsonText(part) + "' is not fetched");
      break;
    case TJsonKind::Null:
      Clear(); // a null context forgets the terms before it
      break;
    // Arrays nested in the context, and absent parts, are ignored.
    default:
      break;
    }
  }
}

void TJsonLdContext::ReadObject(const TJsonValue* context, TNameValueList* prefixes,
                                const TWarn& warn) {
  for (size_t i = 0; i < JsonCount(context); ++i) {
    const std::string name = JsonMemberName(context, i);
    const TJsonValue* term = JsonMemberValue(context, i);
    const TJsonKind kind = JsonKind(term);
    // An object member is a full term definition. It adds no prefix and sets no alias.
    if (kind == TJsonKind::Object) {
      ReadTermDefinition(name, term);
      continue;
    }
    if (kind == TJsonKind::Array)
      continue;
    // @vocab is not passed to Define: a non-null value lets MapsToIri accept plain words, and null
    // turns that off again.
    if (name == "@vocab")
      FVocabulary = kind != TJsonKind::Null;
    else
      Define(name, term);
    // For a null term this text is "null", which is also what prefixes receives.
    const std::string text = JsonText(term);
    if (prefixes)
      prefixes->SetValue(name, text);
    // A later term mapped to the same keyword replaces an earlier alias.
    if (text == "@id")
      IdAlias = name;
    else if (text == "@value")
      ValueAlias = name;
    else if (text == "@type")
      TypeAlias = name;
    if (name == "@language" && kind != TJsonKind::Null)
      warn(term, "the default language '" + text + "' is not applied to the strings");
    else if (name == "@import")
      warn(term, "the imported context '" + text + "' is not fetched");
  }
}

void TJsonLdContext::ReadTermDefinition(const std::string& term, const TJsonValue* definition) {
  const TJsonValue* container = JsonMember(definition, "@container");
  const TJsonValue* type = JsonMember(definition, "@type");
  const TJsonValue* reverse = JsonMember(definition, "@reverse");
  Define(term, reverse ? reverse : JsonMember(definition, "@id"));
  TTerm read;
  // The first match in this chain wins: @reverse, then @type @json, then the containers. Example:
  // "@container": ["@graph","@index"] gives Graph, with GraphKeys "@index" below.
  if (reverse)
    read.Kind = TTermKind::Reverse;
  else if (Holds(type, "@json"))
    read.Kind = TTermKind::Json;
  else if (Holds(container, "@list"))
    read.Kind = TTermKind::List;
  else if (Holds(container, "@graph"))
    read.Kind = TTermKind::Graph;
  else if (Holds(container, "@language"))
    read.Kind = TTermKind::LanguageMap;
  else if (Holds(container, "@index"))
    read.Kind = TTermKind::IndexMap;
  else if (Holds(container, "@id") || Holds(container, "@type"))
    read.Kind = TTermKind::NodeMap;
  const TJsonValue* index = JsonMember(definition, "@index");
  if (JsonKind(index) == TJsonKind::Immediate)
    read.IndexProperty = JsonText(index);
  // ValuesAreIris is set whatever kind was chosen.
  read.ValuesAreIris = Holds(type, "@id") || Holds(type, "@vocab");
  if (read.Kind == TTermKind::Graph)
    read.GraphKeys = Holds(container, "@index") ? "@index" : Holds(container, "@id") ? "@id" : "";
  FTerms[term] = read;
}

// Both maps are erased first, so a term ends up in at most one of them; a null mapping leaves it
// in neither.
void TJsonLdContext::Define(const std::string& term, const TJsonValue* mapping) {
  if (IsKeywordForm(term))
    return; // kept for keywords: no term
  FIris.erase(term);
  FAliases.erase(term);
  if (JsonKind(mapping) == TJsonKind::Null)
    return;
  // A mapping that is not an immediate, such as a definition without @id, gives an empty IRI.
  const std::string iri = JsonKind(mapping) == TJsonKind::Immediate ? JsonText(mapping) : "";
  if (iri.starts_with("@"))
    FAliases.insert(term);
  else
    FIris[term] = iri; // an IRI, a compact one, or (without one) a name of the vocabulary
}

void TJsonLdContext::Clear() {
  FTerms.clear();
  FIris.clear();
  FAliases.clear();
  FVocabulary = false;
}

bool TJsonLdContext::MapsToIri(const std::string& term) const {
  const auto found = FIris.find(term);
  if (found != FIris.end())
    return true;
  // A vocabulary maps every word that no definition makes a keyword alias.
  return FVocabulary && !term.starts_with("@") && !FAliases.contains(term);
}

// Gives an empty string for a term with no explicit IRI, even when MapsToIri accepts it through
// the vocabulary.
std::string TJsonLdContext::IriOf(const std::string& term) const {
  const auto found = FIris.find(term);
  return found == FIris.end() ? std::string() : found->second;
}

// An undefined term gets a default TTerm.
TJsonLdContext::TTerm TJsonLdContext::TermOf(const std::string& term) const {
  const auto found = FTerms.find(term);
  return found == FTerms.end() ? TTerm() : found->second;
}
