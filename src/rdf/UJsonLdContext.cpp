// JSON-LD contexts.
#include "rdf/UJsonLdContext.h"

namespace {

bool Holds(const TJsonValue* value, std::string_view text) {
  if (JsonKind(value) == TJsonKind::Array) {
    for (size_t i = 0; i < JsonCount(value); ++i)
      if (Holds(JsonElement(value, i), text))
        return true;
    return false;
  }
  return JsonKind(value) == TJsonKind::Immediate && JsonText(value) == text;
}

} // namespace

void TJsonLdContext::Read(const TJsonValue* node, TNameValueList* prefixes, const TWarn& warn) {
  IdAlias.clear();
  ValueAlias.clear();
  TypeAlias.clear();
  const TJsonValue* context = JsonMember(node, "@context");
  const size_t count = JsonKind(context) == TJsonKind::Array ? JsonCount(context) : 1;
  for (size_t i = 0; i < count && context; ++i) {
    const TJsonValue* part =
        JsonKind(context) == TJsonKind::Array ? JsonElement(context, i) : context;
    switch (JsonKind(part)) {
    case TJsonKind::Object:
      ReadObject(part, prefixes, warn);
      break;
    case TJsonKind::Immediate:
      warn("@context", "the remote context '" + JsonText(part) + "' is not fetched");
      break;
    case TJsonKind::Null:
      FTerms.clear(); // a null context forgets the terms before it
      break;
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
    if (kind == TJsonKind::Object) {
      ReadTermDefinition(name, term);
      continue;
    }
    if (kind == TJsonKind::Array)
      continue;
    const std::string text = JsonText(term);
    if (prefixes)
      prefixes->SetValue(name, text);
    if (text == "@id")
      IdAlias = name;
    else if (text == "@value")
      ValueAlias = name;
    else if (text == "@type")
      TypeAlias = name;
    if (name == "@language" && kind != TJsonKind::Null)
      warn("@language", "the default language '" + text + "' is not applied to the strings");
    else if (name == "@import")
      warn("@import", "the imported context '" + text + "' is not fetched");
  }
}

void TJsonLdContext::ReadTermDefinition(const std::string& term, const TJsonValue* definition) {
  const TJsonValue* container = JsonMember(definition, "@container");
  const TJsonValue* type = JsonMember(definition, "@type");
  TTerm read;
  if (JsonMember(definition, "@reverse"))
    read.Kind = TTermKind::Reverse;
  else if (Holds(type, "@json"))
    read.Kind = TTermKind::Json;
  else if (Holds(container, "@list"))
    read.Kind = TTermKind::List;
  else if (Holds(container, "@language"))
    read.Kind = TTermKind::LanguageMap;
  else if (Holds(container, "@index"))
    read.Kind = TTermKind::IndexMap;
  else if (Holds(container, "@id") || Holds(container, "@type"))
    read.Kind = TTermKind::NodeMap;
  const TJsonValue* index = JsonMember(definition, "@index");
  if (JsonKind(index) == TJsonKind::Immediate)
    read.IndexProperty = JsonText(index);
  read.ValuesAreIris = Holds(type, "@id") || Holds(type, "@vocab");
  FTerms[term] = read;
}

TJsonLdContext::TTerm TJsonLdContext::TermOf(const std::string& term) const {
  const auto found = FTerms.find(term);
  return found == FTerms.end() ? TTerm() : found->second;
}
