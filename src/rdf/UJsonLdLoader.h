// JSON-LD, read as a plain JSON tree without the standard's expansion: the
// "@id" (or its alias) of each node object is the subject, each member a
// row with the member's name as predicate, nested node objects are linked
// to their parent, and "@type" values are the types. A file may hold
// several JSON documents (one per line, or one after another): each is
// walked in turn, and one that does not parse is left out with a warning.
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
  // The next document of the file; null at its end.
  const TJsonValue* NextDocument();
  // Blanks and commas between the documents of an object's text.
  void SkipSeparators();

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
  // Shared with the cache, so that the document outlives its eviction.
  std::shared_ptr<TJsonObjectReader> FObjectReader;
  // Where the reading of the object reader's texts stands: the texts read
  // so far, the offset in the current one (npos: none left), the document
  // last parsed from it.
  int FTexts = 0;
  size_t FOffset = std::string::npos;
  TJsonDocument FParsed;
  bool FInputEnded = false;
  int FDepth = 0;
};
