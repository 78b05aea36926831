// JSON-LD, read as a plain JSON tree without the standard's expansion: the
// "@id" (or its alias) of each node object is the subject, each member a
// row with the member's name as predicate, nested node objects are linked
// to their parent, and "@type" values are the types. A value object gives
// its value, its language extending the predicate ('label_en') and kept as
// the datatype, or its datatype as written; "@list" members are joined
// with ","; "@set" members are values of their property; "@reverse" and
// reverse terms give rows from the nodes they hold; "@graph" nodes carry
// the name of a named graph; "@nest" members belong to their node and
// "@included" nodes are nodes of their own; the values of a "@graph"
// container are named graphs, linked to their node by the graph's name.
// An empty object is a blank node of its own, as Turtle's "[]" is. How the
// context shapes terms is TJsonLdContext's; where it maps the words "id"
// and "value" (by a vocabulary or a definition), they are properties like
// any other, else they name a node as "@id" and "@value" do. What is not
// read is warned about with the line and column of its member, the
// places of a document's warnings found in one pass once it is walked.
//
// A file may hold several JSON documents (one per line, one after
// another, or as the elements of one array): each is walked in turn, and
// one that does not parse, or nests deeper than kMaxDepth, is left out
// with a warning.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rdf/UJsonDocument.h"
#include "rdf/UJsonDocumentStream.h"
#include "rdf/UJsonLdContext.h"
#include "rdf/URdfLoader.h"

class TJsonLdLoader : public TRdfLoader {
public:
  // Deeper documents do not parse (TJsonDocument): they are left out with
  // a warning rather than exhaust the stack of whatever thread walks them.
  static constexpr int kMaxDepth = TJsonDocument::kMaxDepth;
  // Documents walked per batch of a file too large to load whole.
  static constexpr int kBatchDocuments = 200;

  explicit TJsonLdLoader(std::string fileName);
  ~TJsonLdLoader() override;

  // Walks the file's documents, the first batch of them unless LoadAll;
  // RowEstimate is the rows written, scaled up to the whole file when
  // documents are left.
  void Load() override;
  bool HasMore() override { return !FInputEnded; }
  // Empties the table and walks the next batch of documents.
  void LoadNextBatch() override;
  // Back to the first document; blank node labels go on from the previous load.
  void Reload() override;

private:
  // Walks up to count documents (all of them when count is negative);
  // returns how many.
  int WalkDocuments(int count);

  void Walk(const std::string& subject, const std::string& predicate, const TJsonValue* value);
  void WalkArray(const std::string& subject, const std::string& predicate, const TJsonValue* value);
  // The nodes of a graph (an array of them, or one).
  void WalkGraph(const TJsonValue* value);
  void WalkObject(const std::string& subject, const std::string& predicate,
                  const TJsonValue* value);
  // An object whose members are all objects: compound predicates.
  void WalkNested(const std::string& subject, const std::string& predicate,
                  const TJsonValue* value);
  // The rows of a node object; its subject.
  std::string WalkNode(const TJsonValue* value);
  // named: the node has an id of its own (it names its graph).
  void WalkMembers(const std::string& subject, const TJsonValue* value, bool named);
  void WalkMember(const std::string& subject, const std::string& name, const TJsonValue* value,
                  bool named);
  // "@graph", "@reverse", "@nest" and "@included".
  void WalkKeyword(const std::string& subject, const std::string& keyword, const TJsonValue* value,
                   bool named);
  // A member of a term that the context shapes; false for a plain one.
  bool WalkTerm(const std::string& subject, const std::string& name, const TJsonValue* value);
  // The values of a map whose keys carry no statement, or are values of
  // the term's index property.
  void WalkIndexMap(const std::string& subject, const std::string& name, const TJsonValue* map);
  // The nodes in value, each with a row predicate → subject.
  void WalkReverse(const std::string& subject, const std::string& predicate,
                   const TJsonValue* value);
  // The values of a "@graph" container, or of a map of them by index or name.
  void WalkGraphContainer(const std::string& subject, const std::string& name,
                          const TJsonValue* value, const TJsonLdContext::TTerm& term);
  // One graph of a container: a graph object ("@graph") or a node in a
  // graph of its own; key is its map key, if any.
  void AddGraph(const std::string& subject, const std::string& name, const TJsonValue* graph,
                const std::string& key, const TJsonLdContext::TTerm& term);
  std::string NewBlankNode() { return "_:b" + std::to_string(FBlankNodeCounter++); }
  bool IsValueObject(const TJsonValue* value) const;
  void AddValueObject(const std::string& subject, const std::string& predicate,
                      const TJsonValue* value);
  // The text of a value object's value; nothing for none.
  std::optional<std::string> ValueText(const TJsonValue* value, std::string& datatype);
  void AddList(const std::string& subject, const std::string& predicate, const TJsonValue* list);
  // The members of a list, joined with ","; nested lists in parentheses.
  std::string ListMembers(const TJsonValue* list, bool& empty);
  // Prefixes, aliases and terms.
  void ReadContext(const TJsonValue* value);
  // Sets CurrentSubject: the node's id or value, else a new blank node
  // label; true when it is the node's id.
  bool DetermineSubject(const TJsonValue* value);
  // The "@id" of the only object in the only member's one-element array.
  static std::string NestedId(const TJsonValue* value);
  static bool AllMembersAreObjects(const TJsonValue* value);
  void AddRow(const std::string& subject, const std::string& predicate, std::string_view object,
              const std::string& datatype = {});
  // A literal: its language extends the predicate and is its datatype.
  void AddLiteral(const std::string& subject, const std::string& predicate, std::string_view text,
                  const std::string& datatype, const std::string& lang);
  // Warns at the place of the member that holds at, once the document is
  // walked.
  void WarnAt(const TJsonValue* at, std::string reason);
  // The warnings of the document walked, with their places.
  void ReportWarnings();

  int FBlankNodeCounter = 0;
  std::string FCurrentSubject;
  TJsonLdContext FContext;
  std::string FGraph; // the named graph being walked; empty: the default graph
  TJsonDocumentStream FDocuments;
  bool FInputEnded = false;
  // The warnings of the document being walked, and the values they are about.
  std::vector<const TJsonValue*> FWarnedValues;
  std::vector<std::string> FWarnedReasons;
};
