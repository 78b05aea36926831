// The contract between a syntax loader and the file structure that owns
// it: the loader turns its file into rows of t_spo, a batch at a time.
#pragma once

#include <string>
#include <string_view>

#include "platform/HashedStringList.h"
#include "platform/NameValueList.h"
#include "platform/Object.h"
#include "rdf/URdfWarnings.h"

class TTripleTable;

class TRdfLoader : public TObject {
public:
  explicit TRdfLoader(std::string fileName)
      : FFileName(std::move(fileName)), FWarnings(FFileName) {}

  // slot 1: the first batch, or the whole file when LoadAll; sets RowEstimate.
  virtual void Load() = 0;
  // slot 2: input is left after the rows loaded so far.
  virtual bool HasMore() = 0;
  // slot 3: empties the table and appends the next batch.
  virtual void LoadNextBatch() = 0;
  // slot 4: back to the start of the input, then the first batch.
  virtual void Reload() = 0;

  // Where the rows go: set by the owner before Load; the table outlives
  // the loader.
  void SetTable(TTripleTable& table) { FTable = &table; }
  // The prefix name = namespace IRI pairs the file declares, and the
  // objects of its type statements, first seen first; either may be null.
  void SetPrefixes(TNameValueList* prefixes) { FPrefixes = prefixes; }
  void SetTypes(THashedStringList* types) { FTypes = types; }

  bool LoadAll = false;

  int RowEstimate() const { return FRowEstimate; }
  const std::string& FileName() const { return FFileName; }
  // Statements of the file skipped, repaired or cut short so far.
  int WarningCount() const { return FWarnings.Count(); }
  // Their log lines and count, held while a batch is loaded ahead.
  TRdfWarnings& Warnings() { return FWarnings; }
  const TRdfWarnings& Warnings() const { return FWarnings; }

  // Appends one t_spo row with the values as given: the loaders hand IRIs
  // over without their angle brackets, and a literal keeps its text whole.
  void AddTriple(std::string_view subject, std::string_view predicate, std::string_view object,
                 std::string_view graphName, std::string_view datatype);

  // A prefixed name "name:local" whose prefix is known becomes its
  // namespace IRI followed by local; any other text is returned unchanged.
  std::string ExpandPrefix(const std::string& text) const;

protected:
  // Adds a type object, first seen first, each once.
  void AddType(const std::string& type);

  // Reports a statement skipped, repaired or cut short at line and column
  // (0: the line only).
  void Warn(int line, int column, std::string_view reason) { FWarnings.Add(line, column, reason); }

  // A label for a blank node the file gives none: "_:genid1", "_:genid2" …;
  // a loader reading its file again sets FBlankNodes back to 0.
  std::string NewBlankNodeLabel() { return "_:genid" + std::to_string(++FBlankNodes); }

  TTripleTable* FTable = nullptr;
  TNameValueList* FPrefixes = nullptr;
  THashedStringList* FTypes = nullptr;
  std::string FFileName;
  int FRowEstimate = 0;
  TRdfWarnings FWarnings;
  int FBlankNodes = 0;
};

// The columns of t_spo, in order.
inline const char* const kTripleColumnNames[] = {"subject", "predicate", "object", "graph_name",
                                                 "object_datatype"};
