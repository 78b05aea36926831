// JSON-LD loader.
#include "rdf/UJsonLdLoader.h"

#include <algorithm>

#include "platform/Exception.h"
#include "rdf/UJsonNodeCache.h"
#include "rdf/UTripleTable.h"
#include "rdf/URdfUtil.h"

namespace {

// The object written for a "@list" that has no members left once nulls are skipped, as rdf:nil.
const std::string kRdfNil = "http://www.w3.org/1999/02/22-rdf-syntax-ns#nil";
// The datatype of JSON literals: the values of "@json" terms and of value objects typed "@json",
// stored as their serialized JSON.
const std::string kRdfJson = "http://www.w3.org/1999/02/22-rdf-syntax-ns#JSON";

// The elements of an array, or the value itself when it is no array.
template <typename Visit>
void ForEachElement(const TJsonValue* value, const Visit& visit) {
  // A value that is not an array is visited once as it is, so a single value and a one-element
  // array give the same rows.
  if (JsonKind(value) != TJsonKind::Array) {
    visit(value);
    return;
  }
  for (size_t i = 0; i < JsonCount(value); ++i)
    visit(JsonElement(value, i));
}

// Keywords that make no statement of their own.
bool IsSilentKeyword(const std::string& name) {
  // WalkMember lets these through with no warning: AddRow drops "@id" and "@index" rows, since
  // their predicates start with "@", and turns "@type" into a type row.
  return name == "@id" || name == "@type" || name == "@index";
}

} // namespace

TJsonLdLoader::TJsonLdLoader(std::string fileName) : TRdfLoader(std::move(fileName)) {}

TJsonLdLoader::~TJsonLdLoader() = default;

// A load starts the row estimate and the blank node labels again from zero; Reload keeps the
// labels going.
void TJsonLdLoader::Load() {
  FRowEstimate = 0;
  FBlankNodeCounter = 0;
  FDocuments.Open(TJsonNodeCache::GetObjectReader(FFileName));
  FInputEnded = false;
  const int walked = WalkDocuments(LoadAll ? -1 : kBatchDocuments);
  // When documents are left, the rows written are scaled by documents in the file over documents
  // walked: 200 documents walked with 5000 rows, in a file of 1000, give 5000 * 1000 / 200 =
  // 25000. The product is taken in 64 bits, and max keeps the estimate from shrinking when the
  // count is below walked.
  if (!FInputEnded && walked > 0)
    FRowEstimate = static_cast<int>(static_cast<int64_t>(FRowEstimate) *
                                    std::max(FDocuments.ObjectCount(), walked) / walked);
}

void TJsonLdLoader::LoadNextBatch() {
  // Each batch's table holds only that batch's rows; FRowEstimate is not reset here and goes on
  // counting.
  FTable->Empty();
  WalkDocuments(kBatchDocuments);
}

void TJsonLdLoader::Reload() {
  FRowEstimate = 0;
  FTable->Empty(); // before the file is parsed again, which may take as much memory
  // The stream is closed once input has ended, so it has to be opened again; otherwise it is
  // rewound.
  if (FDocuments.IsOpen())
    FDocuments.Restart();
  else
    FDocuments.Open(TJsonNodeCache::GetObjectReader(FFileName));
  FInputEnded = false;
  FWarnings.Restart();
  LoadNextBatch();
}

int TJsonLdLoader::WalkDocuments(int count) {
  // Passes the stream's parse warnings, which already carry their line and column, on to Warn.
  const auto warn = [this](int line, int column, const std::string& reason) {
    Warn(line, column, reason);
  };
  int walked = 0;
  // walked counts only documents actually walked: the document that turns out to be the end of
  // input breaks out before the increment.
  for (; count < 0 || walked < count; ++walked) {
    const TJsonValue* document = FDocuments.Next(warn);
    if (!document) {
      FInputEnded = true;
      FWarnings.InputEnded();
      // Nothing more is read until a Reload: the parsed documents (which
      // may be hundreds of megabytes) are let go.
      FDocuments.Close();
      break;
    }
    // Each document starts in the default graph with no known terms, so terms never carry over
    // from one document to the next.
    FGraph.clear();
    FContext.Clear();
    Walk("", "", document);
    // A document's warnings are placed right after its walk, while its parsed values are still
    // held.
    ReportWarnings();
  }
  return walked;
}

void TJsonLdLoader::WarnAt(const TJsonValue* at, std::string reason) {
  // Warnings are kept as two parallel vectors, matched by index, until ReportWarnings looks up all
  // their places at once.
  FWarnedValues.push_back(at);
  FWarnedReasons.push_back(std::move(reason));
}

void TJsonLdLoader::ReportWarnings() {
  if (FWarnedValues.empty())
    return;
  // Places come back in the order of FWarnedValues, so the i-th place goes with the i-th reason.
  const std::vector<TJsonDocumentStream::TPlace> places = FDocuments.PlacesOf(FWarnedValues);
  for (size_t i = 0; i < places.size(); ++i)
    Warn(places[i].Line, places[i].Column, FWarnedReasons[i]);
  // Cleared so that the next document starts with no pending warnings.
  FWarnedValues.clear();
  FWarnedReasons.clear();
}

void TJsonLdLoader::Walk(const std::string& subject, const std::string& predicate,
                         const TJsonValue* value) {
  switch (JsonKind(value)) {
  case TJsonKind::Array:
    WalkArray(subject, predicate, value);
    break;
  case TJsonKind::Object:
    WalkObject(subject, predicate, value);
    break;
  // Any value that is neither an array nor an object is written as a row holding its text.
  default:
    // Strings come decoded, without their quotation marks: a value that
    // itself starts with one keeps it.
    AddRow(subject, predicate, JsonTextView(value));
  }
}

void TJsonLdLoader::WalkArray(const std::string& subject, const std::string& predicate,
                              const TJsonValue* value) {
  // An array under "@graph" reaches here from WalkNested, which keeps that name unchanged; its
  // nodes are walked in the current graph and are not linked to the subject.
  if (predicate == "@graph") {
    WalkGraph(value);
    return;
  }
  // Every element gets the same subject and predicate, so an array gives one row per element.
  for (size_t i = 0; i < JsonCount(value); ++i)
    Walk(subject, predicate, JsonElement(value, i));
}

void TJsonLdLoader::WalkGraph(const TJsonValue* value) {
  ForEachElement(value, [this](const TJsonValue* node) {
    // Elements that are not objects give no rows in a graph.
    if (JsonKind(node) != TJsonKind::Object)
      return;
    const bool named = DetermineSubject(node);
    const std::string subject = FCurrentSubject; // nested nodes change CurrentSubject
    WalkMembers(subject, node, named);
  });
}

void TJsonLdLoader::WalkObject(const std::string& subject, const std::string& predicate,
                               const TJsonValue* value) {
  // The order of the tests matters: value objects, then "@list", then "@set", and only after those
  // a node or a compound predicate.
  if (IsValueObject(value)) {
    AddValueObject(subject, predicate, value);
    return;
  }
  if (const TJsonValue* list = JsonMember(value, "@list")) {
    AddList(subject, predicate, list);
    return;
  }
  if (const TJsonValue* set = JsonMember(value, "@set")) {
    // A "@set" adds no structure of its own: each of its elements is a plain value of the
    // property.
    ForEachElement(set, [&](const TJsonValue* element) { Walk(subject, predicate, element); });
    return;
  }
  // At the top of a document an object of objects is a node all the same:
  // compound predicates without a subject would make no rows.
  const bool top = subject.empty() && predicate.empty();
  if (JsonCount(value) == 0) {
    // An empty object is a node without statements, as Turtle's "[]" is.
    if (!top && !subject.empty() && !predicate.empty())
      AddRow(subject, predicate, NewBlankNode());
    return;
  }
  // An object of objects below the top becomes compound predicates on the same subject, and is not
  // a node of its own.
  if (AllMembersAreObjects(value) && !top) {
    WalkNested(subject, predicate, value);
    return;
  }
  // Any other object is a node: it is walked, then linked to its parent by a row of the parent's
  // predicate.
  const std::string node = WalkNode(value);
  if (!subject.empty() && !predicate.empty())
    AddRow(subject, predicate, node);
}

std::string TJsonLdLoader::WalkNode(const TJsonValue* value) {
  // The context is read first, so the node's own aliases and terms already apply to its id and
  // members.
  ReadContext(value);
  const bool named = DetermineSubject(value);
  // Copied before the members are walked, because nested nodes overwrite FCurrentSubject.
  std::string node = FCurrentSubject;
  WalkMembers(node, value, named);
  // For {"items": [{"@id": "x"}]} the parent is linked to "x" and not to this node's blank node,
  // whose rows have already been written.
  std::string nestedId = NestedId(value);
  if (!nestedId.empty())
    node = std::move(nestedId);
  return node;
}

void TJsonLdLoader::WalkNested(const std::string& subject, const std::string& predicate,
                               const TJsonValue* value) {
  for (size_t i = 0; i < JsonCount(value); ++i) {
    std::string name = JsonMemberName(value, i);
    // Member "home" under predicate "address" gives "address_" followed by GetShortName("home").
    if (name != "@graph")
      name = predicate + "_" + GetShortName(name);
    Walk(subject, name, JsonMemberValue(value, i));
  }
}

void TJsonLdLoader::WalkMembers(const std::string& subject, const TJsonValue* value, bool named) {
  for (size_t i = 0; i < JsonCount(value); ++i) {
    const std::string name = JsonMemberName(value, i);
    // "@context" has already been read by ReadContext and is no property.
    if (name != "@context")
      WalkMember(subject, name, JsonMemberValue(value, i), named);
  }
}

void TJsonLdLoader::WalkMember(const std::string& subject, const std::string& name,
                               const TJsonValue* value, bool named) {
  // These keywords shape the walk (graphs, reverse rows, nesting), so they are handled before any
  // term lookup.
  if (name == "@graph" || name == "@reverse" || name == "@nest" || name == "@included") {
    WalkKeyword(subject, name, value, named);
  } else if (name.starts_with("@") && !IsKeywordForm(name) && FContext.MapsToIri(name)) {
    // A term that only looks like a keyword ("@", "@foo.bar"): a property,
    // stored without its "@" (or, when nothing is left, by its IRI).
    const std::string predicate = name.size() > 1 ? name.substr(1) : GetShortName(FContext.IriOf(name));
    // WalkTerm is given the name with its "@", since that is how the context knows the term.
    if (!WalkTerm(subject, name, value))
      Walk(subject, predicate, value);
  } else if (name.starts_with("@") && !IsSilentKeyword(name)) {
    // Its value gives no row of the node; nodes within it are still read.
    WarnAt(value, "the member '" + name + "' is not read");
    // Walked under its own name: AddRow drops rows whose predicate starts with "@", so only nodes
    // nested within the value give rows.
    Walk(subject, name, value);
  } else if (!WalkTerm(subject, name, value)) {
    Walk(subject, name, value);
  }
}

void TJsonLdLoader::WalkKeyword(const std::string& subject, const std::string& keyword,
                                const TJsonValue* value, bool named) {
  // These nest without passing through Walk.
  if (keyword == "@graph") {
    // Saved and restored so that the graph name of a nested "@graph" ends with it; only a named
    // node names its graph, while a blank node's "@graph" nodes stay in the enclosing graph.
    const std::string outer = FGraph;
    if (named)
      FGraph = subject;
    WalkGraph(value);
    FGraph = outer;
  } else if (keyword == "@reverse") {
    // Each member of a "@reverse" object is a property whose nodes point at subject; a value that
    // is not an object gives nothing.
    for (size_t i = 0; i < JsonCount(value) && JsonKind(value) == TJsonKind::Object; ++i)
      WalkReverse(subject, JsonMemberName(value, i), JsonMemberValue(value, i));
  } else if (keyword == "@nest") {
    // A "@nest" object's members are walked as members of the node itself, with its subject and
    // named flag.
    ForEachElement(value, [&](const TJsonValue* nest) { WalkMembers(subject, nest, named); });
  } else { // "@included"
    // "@included" nodes are walked as nodes on their own, with no row linking them to subject.
    WalkGraph(value);
  }
}

bool TJsonLdLoader::WalkTerm(const std::string& subject, const std::string& name,
                             const TJsonValue* value) {
  const bool map = JsonKind(value) == TJsonKind::Object;
  switch (FContext.TermOf(name).Kind) {
  case TJsonLdContext::TTermKind::Plain:
    return false;
  case TJsonLdContext::TTermKind::List:
    // An object given to a list term is walked plainly, so WalkObject can read it as a list or
    // value object.
    if (map)
      return false; // a value or list object of its own
    AddList(subject, name, value);
    return true;
  case TJsonLdContext::TTermKind::LanguageMap:
    if (!map)
      return false;
    for (size_t i = 0; i < JsonCount(value); ++i) {
      const std::string lang = JsonMemberName(value, i);
      ForEachElement(JsonMemberValue(value, i), [&](const TJsonValue* text) {
        if (JsonKind(text) == TJsonKind::Immediate)
          AddLiteral(subject, name, JsonText(text), "", lang == "@none" ? "" : lang);
      });
    }
    return true;
  case TJsonLdContext::TTermKind::NodeMap:
    if (!map)
      return false;
    // The keys of "@id" and "@type" maps are dropped with one warning for the whole map; the
    // values are still walked as values of the property.
    WarnAt(value, "the keys of the map '" + name + "' are not read");
    for (size_t i = 0; i < JsonCount(value); ++i)
      Walk(subject, name, JsonMemberValue(value, i));
    return true;
  case TJsonLdContext::TTermKind::IndexMap:
    if (!map)
      return false;
    WalkIndexMap(subject, name, value);
    return true;
  case TJsonLdContext::TTermKind::Reverse:
    WalkReverse(subject, name, value);
    return true;
  case TJsonLdContext::TTermKind::Json:
    // The whole value, whatever its kind, becomes one JSON literal; nothing inside it is walked.
    AddLiteral(subject, name, JsonSerialized(value), kRdfJson, "");
    return true;
  case TJsonLdContext::TTermKind::Graph:
    WalkGraphContainer(subject, name, value, FContext.TermOf(name));
    return true;
  }
  // Reached only for a kind outside the enumeration: the value is then walked plainly.
  return false;
}

void TJsonLdLoader::WalkGraphContainer(const std::string& subject, const std::string& name,
                                       const TJsonValue* value,
                                       const TJsonLdContext::TTerm& term) {
  // A map by index or graph name, unless the value is a graph object itself.
  if (!term.GraphKeys.empty() && JsonKind(value) == TJsonKind::Object &&
      !JsonMember(value, "@graph")) {
    // Each key goes with each of the graphs under it, so an array under a key gives one graph per
    // element, all with that key.
    for (size_t i = 0; i < JsonCount(value); ++i) {
      const std::string key = JsonMemberName(value, i);
      ForEachElement(JsonMemberValue(value, i),
                     [&](const TJsonValue* graph) { AddGraph(subject, name, graph, key, term); });
    }
    return;
  }
  // With no map, each element is a graph of its own, with no key.
  ForEachElement(value, [&](const TJsonValue* graph) { AddGraph(subject, name, graph, "", term); });
}

void TJsonLdLoader::AddGraph(const std::string& subject, const std::string& name,
                             const TJsonValue* graph, const std::string& key,
                             const TJsonLdContext::TTerm& term) {
  if (JsonKind(graph) != TJsonKind::Object || IsValueObject(graph) ||
      JsonMember(graph, "@list") || JsonMember(graph, "@set")) {
    // Values, lists, sets and texts are not graphs: they stay values of the property.
    Walk(subject, name, graph); // no graph: a value of the property
    return;
  }
  const TJsonValue* nodes = JsonMember(graph, "@graph");
  // The object's "@id" names the graph only beside "@graph"; without one the object is the node
  // itself, and its "@id" names the node.
  const TJsonValue* id = nodes ? JsonMember(graph, "@id") : nullptr;
  std::string graphName;
  // The graph name is chosen in this order: the map key of an "@id" map, unless it is "@none"; the
  // graph object's "@id" text; otherwise a new blank node. With key "g1" in an "@id" map the name
  // is "g1" even if the object has an "@id".
  if (term.GraphKeys == "@id" && !key.empty() && key != "@none")
    graphName = key;
  else if (JsonKind(id) == TJsonKind::Immediate)
    graphName = JsonText(id);
  else
    graphName = NewBlankNode();
  // Written before FGraph changes, so the row linking the graph lands in the enclosing graph.
  AddRow(subject, name, graphName);
  if (term.GraphKeys == "@index" && !term.IndexProperty.empty() && !key.empty() && key != "@none")
    AddRow(graphName, term.IndexProperty, key);
  const std::string outer = FGraph;
  FGraph = graphName;
  if (nodes)
    WalkGraph(nodes);
  else
    WalkNode(graph); // the object is the one node of its graph
  // Restored so that the rows after this graph go back to the enclosing one.
  FGraph = outer;
}

void TJsonLdLoader::WalkIndexMap(const std::string& subject, const std::string& name,
                                 const TJsonValue* map) {
  // Copied once, since the term does not change while its map is walked.
  const TJsonLdContext::TTerm term = FContext.TermOf(name);
  for (size_t i = 0; i < JsonCount(map); ++i) {
    const std::string key = JsonMemberName(map, i);
    ForEachElement(JsonMemberValue(map, i), [&](const TJsonValue* element) {
      const TJsonKind kind = JsonKind(element);
      const bool node = kind == TJsonKind::Object && !IsValueObject(element) &&
                        !JsonMember(element, "@list") && !JsonMember(element, "@set");
      const bool iri = kind == TJsonKind::Immediate && term.ValuesAreIris;
      // A key counts as a value only when there is an index property, the key is not "@none", and
      // the element is a node or an IRI; everything else is walked plainly and its key is dropped.
      if (term.IndexProperty.empty() || key == "@none" || !(node || iri)) {
        Walk(subject, name, element);
        return;
      }
      // The key is a value of the node's index property.
      const std::string object = node ? WalkNode(element) : JsonText(element);
      // For term "post" with index property "category", key "news" and element {"@id": "p1"} the
      // rows are subject → post → p1 and p1 → category → news.
      AddRow(subject, name, object);
      AddRow(object, term.IndexProperty, key);
    });
  }
}

void TJsonLdLoader::WalkReverse(const std::string& subject, const std::string& predicate,
                                const TJsonValue* value) {
  ForEachElement(value, [&](const TJsonValue* node) {
    if (JsonKind(node) == TJsonKind::Object)
      AddRow(WalkNode(node), predicate, subject);
    else if (JsonKind(node) == TJsonKind::Immediate)
      AddRow(JsonText(node), predicate, subject);
  });
}

bool TJsonLdLoader::IsValueObject(const TJsonValue* value) const {
  // "@value", or its alias, always makes a value object, whatever else is beside it.
  if (JsonMember(value, "@value") ||
      (!FContext.ValueAlias.empty() && JsonMember(value, FContext.ValueAlias)))
    return true;
  // "value" stands for "@value" as "type" does for "@type", when nothing
  // but such names is beside it, and the context makes it no property.
  if (!JsonMember(value, "value") || FContext.MapsToIri("value"))
    return false;
  for (size_t i = 0; i < JsonCount(value); ++i) {
    const std::string name = JsonMemberName(value, i);
    if (name != "value" && name != "type" && name != "@type" && name != "@language" &&
        name != "@direction" && name != "@index" && name != FContext.TypeAlias)
      return false;
  }
  // {"value": "5", "type": "int"} is a value object, but {"value": "5", "name": "x"} is a node
  // named "5".
  return true;
}

std::optional<std::string> TJsonLdLoader::ValueText(const TJsonValue* value,
                                                    std::string& datatype) {
  // Lookup order: "@value", its alias, then "value" unless the context makes it a property; for
  // the type, "@type", "type", then the alias.
  const TJsonValue* text = JsonMember(value, "@value");
  if (!text && !FContext.ValueAlias.empty())
    text = JsonMember(value, FContext.ValueAlias);
  if (!text && !FContext.MapsToIri("value"))
    text = JsonMember(value, "value");
  const TJsonValue* type = JsonMember(value, "@type");
  if (!type)
    type = JsonMember(value, "type");
  if (!type && !FContext.TypeAlias.empty())
    type = JsonMember(value, FContext.TypeAlias);
  datatype = JsonKind(type) == TJsonKind::Immediate ? JsonText(type) : "";
  // "@json" may be written directly or as a prefix whose value is "@json"; the value is serialized
  // before the null test, so a JSON null still gives a literal.
  if (datatype == "@json" || (FPrefixes && FPrefixes->Value(datatype) == "@json")) {
    datatype = kRdfJson;
    return JsonSerialized(text);
  }
  if (JsonKind(text) == TJsonKind::Null)
    return std::nullopt; // a null value states nothing
  if (JsonKind(text) != TJsonKind::Immediate) {
    // Object or array values other than JSON ones are warned about and give no row.
    WarnAt(text, "a value that is an object or array is left out");
    return std::nullopt;
  }
  return JsonText(text);
}

void TJsonLdLoader::AddValueObject(const std::string& subject, const std::string& predicate,
                                   const TJsonValue* value) {
  std::string datatype;
  // Read before the subject test, so a null value is left out quietly even where it belongs to no
  // property.
  const std::optional<std::string> text = ValueText(value, datatype);
  if (!text)
    return;
  // A value object at the top of a document, or in a graph, has no subject or predicate to attach
  // to.
  if (subject.empty() || predicate.empty()) {
    WarnAt(value, "the value '" + *text + "' belongs to no property; it is left out");
    return;
  }
  const TJsonValue* lang = JsonMember(value, "@language");
  if (const TJsonValue* direction = JsonMember(value, "@direction"))
    WarnAt(direction, "the direction of '" + *text + "' is not kept");
  // The direction is only warned about; a language must be a text to be kept.
  AddLiteral(subject, predicate, *text, datatype,
             JsonKind(lang) == TJsonKind::Immediate ? JsonText(lang) : "");
}

void TJsonLdLoader::AddList(const std::string& subject, const std::string& predicate,
                            const TJsonValue* list) {
  bool empty = true;
  const std::string members = ListMembers(list, empty);
  // [""] counts as one member and writes an empty text; only a list whose members are all null, or
  // that has none, gives rdf:nil.
  AddRow(subject, predicate, empty ? kRdfNil : members);
}

std::string TJsonLdLoader::ListMembers(const TJsonValue* list, bool& empty) {
  std::string members;
  // ["a", null, ["b", "c"]] gives "a,(b,c)": "a" is added, null is skipped, and the inner array
  // becomes "(b,c)" after a comma.
  ForEachElement(list, [&](const TJsonValue* element) {
    std::string member;
    bool nestedEmpty = true;
    switch (JsonKind(element)) {
    case TJsonKind::Undefined:
    case TJsonKind::Null:
      return; // states nothing
    case TJsonKind::Immediate:
      member = JsonText(element);
      break;
    case TJsonKind::Array:
      member = "(" + ListMembers(element, nestedEmpty) + ")";
      break;
    case TJsonKind::Object:
      if (IsValueObject(element)) {
        std::string datatype;
        // A value object's datatype and language are dropped in a list; only its text is kept.
        const std::optional<std::string> text = ValueText(element, datatype);
        if (!text)
          return;
        member = *text;
      } else if (const TJsonValue* inner = JsonMember(element, "@list")) {
        member = "(" + ListMembers(inner, nestedEmpty) + ")";
      } else {
        // A node in a list is walked for its own rows and stands in the list as its subject.
        member = WalkNode(element);
      }
      break;
    }
    members += (empty ? "" : ",") + member;
    empty = false;
  });
  return members;
}

void TJsonLdLoader::ReadContext(const TJsonValue* value) {
  // Names mapped by the context are added to FPrefixes; its warnings wait in WarnAt until the
  // document is walked.
  FContext.Read(value, FPrefixes,
                [this](const TJsonValue* at, const std::string& reason) { WarnAt(at, reason); });
}

bool TJsonLdLoader::DetermineSubject(const TJsonValue* value) {
  // "id" and "value" name the node unless the context makes them properties.
  const TJsonValue* id = JsonMember(value, "@id");
  // Only "@id", "id" and the id alias make the node named; a subject taken from a value leaves
  // named false, so such a node's "@graph" does not name a graph.
  if (!id && !FContext.MapsToIri("id"))
    id = JsonMember(value, "id");
  if (!id && !FContext.IdAlias.empty())
    id = JsonMember(value, FContext.IdAlias);
  bool named = id != nullptr;
  if (!id)
    id = JsonMember(value, "@value");
  if (!id && !FContext.MapsToIri("value"))
    id = JsonMember(value, "value");
  if (!id && !FContext.ValueAlias.empty())
    id = JsonMember(value, FContext.ValueAlias);
  // An id that is an object or array is warned about and replaced, not searched for a name.
  if (JsonKind(id) == TJsonKind::Object || JsonKind(id) == TJsonKind::Array) {
    WarnAt(id, "a node's name must be a text, not an object or array; the node is read as a "
               "blank node");
    id = nullptr;
    named = false;
  }
  if (JsonKind(id) == TJsonKind::Immediate) {
    FCurrentSubject = JsonText(id);
  } else {
    // A null id gives a blank node too, and is treated as not named.
    FCurrentSubject = NewBlankNode(); // none, or null
    named = false;
  }
  return named;
}

std::string TJsonLdLoader::NestedId(const TJsonValue* value) {
  // Any other shape gives empty, so WalkNode keeps the node's own subject; only "@id" is looked at
  // here, not "id" or an alias.
  if (JsonCount(value) != 1)
    return {};
  const TJsonValue* only = JsonMemberValue(value, 0);
  if (JsonKind(only) != TJsonKind::Array || JsonCount(only) != 1)
    return {};
  const TJsonValue* element = JsonElement(only, 0);
  const TJsonValue* id =
      JsonKind(element) == TJsonKind::Object ? JsonMember(element, "@id") : nullptr;
  return JsonKind(id) == TJsonKind::Immediate ? JsonText(id) : std::string();
}

bool TJsonLdLoader::AllMembersAreObjects(const TJsonValue* value) {
  // An empty object also passes, but WalkObject handles empty objects before calling this.
  for (size_t i = 0; i < JsonCount(value); ++i)
    if (JsonKind(JsonMemberValue(value, i)) != TJsonKind::Object)
      return false;
  return true;
}

void TJsonLdLoader::AddRow(const std::string& subject, const std::string& predicate,
                           std::string_view object, const std::string& datatype) {
  // Empty aliases take part in the tests too: a member without a name
  // writes no row.
  const TJsonLdContext& c = FContext;
  // Id and value members name the node; they are not properties of it.
  if (predicate == "@id" || (predicate == "id" && !c.MapsToIri("id")) || predicate == c.IdAlias ||
      predicate == "@value" || (predicate == "value" && !c.MapsToIri("value")) ||
      predicate == c.ValueAlias)
    return;
  std::string type;
  if (predicate == "@type" || predicate == "type" || predicate == c.TypeAlias) {
    // A type is stored as GetIriFileName of its value, registered with AddType, and written as the
    // object of the row.
    type = GetIriFileName(std::string(object));
    AddType(type);
    object = type;
  } else if (predicate.starts_with("@")) {
    return;
  }
  // Only "@type" can still start with "@" here, so type rows are stored under "type"; FGraph,
  // empty for the default graph, places the row.
  AddTriple(subject, predicate.starts_with("@") ? predicate.substr(1) : predicate, object, FGraph,
            datatype);
  // Counts only rows actually passed to AddTriple, for the scaling done in Load.
  ++FRowEstimate;
}

void TJsonLdLoader::AddLiteral(const std::string& subject, const std::string& predicate,
                               std::string_view text, const std::string& datatype,
                               const std::string& lang) {
  // With a language, the datatype given is dropped: "name" in "fr" becomes GetShortName("name")
  // followed by "_fr", with "fr" as the datatype.
  if (lang.empty())
    AddRow(subject, predicate, text, datatype);
  else
    AddRow(subject, GetShortName(predicate) + "_" + lang, text, lang);
}



