// JSON-LD, read as a plain JSON tree without the standard's expansion: the
// "@id" (or its alias) of each node object is the subject, each member a
// row with the member's name as predicate, nested node objects are linked
// to their parent, and "@type" values are the types.
#pragma once

#include <memory>
#include <string>

#include "rdf/UJsonDocument.h"
#include "rdf/URdfLoader.h"

class TJsonObjectReader;

class TJsonLdLoader : public TRdfLoader {
public:
  // Deeper documents raise an error rather than exhaust the stack.
  static constexpr int kMaxDepth = 1000;

  explicit TJsonLdLoader(std::string fileName);
  ~TJsonLdLoader() override;

  // Walks the file's first JSON object; RowEstimate is the rows written.
  void Load() override;
  // The whole document is loaded at once.
  bool HasMore() override { return false; }
  // Empties the table and walks the document again.
  void LoadNextBatch() override;
  // Blank node labels go on from the previous load.
  void Reload() override;

private:
  void Walk(const std::string& subject, const std::string& predicate, const TJsonValue* value);
  void WalkValue(const std::string& subject, const std::string& predicate, const TJsonValue* value);
  void WalkArray(const std::string& subject, const std::string& predicate, const TJsonValue* value);
  void WalkGraph(const TJsonValue* value);
  void WalkObject(const std::string& subject, const std::string& predicate,
                  const TJsonValue* value);
  // An object whose members are all objects: compound predicates.
  void WalkNested(const std::string& subject, const std::string& predicate,
                  const TJsonValue* value);
  void WalkMembers(const std::string& subject, const TJsonValue* value);
  // Prefixes and the aliases of "@id", "@value" and "@type".
  void ReadContext(const TJsonValue* value);
  // Sets CurrentSubject: the node's id or value, else a new blank node label.
  void DetermineSubject(const TJsonValue* value);
  // The "@id" of the only object in the only member's one-element array.
  static std::string NestedId(const TJsonValue* value);
  static bool AllMembersAreObjects(const TJsonValue* value);
  void AddRow(const std::string& subject, const std::string& predicate, std::string object);

  int FBlankNodeCounter = 0;
  std::string FCurrentSubject;
  std::string FIdAlias;
  std::string FValueAlias;
  std::string FTypeAlias;
  const TJsonValue* FDocument = nullptr;
  // Shared with the cache, so that the document outlives its eviction.
  std::shared_ptr<TJsonObjectReader> FObjectReader;
  int FDepth = 0;
};
