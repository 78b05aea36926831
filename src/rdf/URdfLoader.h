// The contract between a syntax loader and the file structure that owns
// it: the loader turns its file into rows of t_spo, a batch at a time.
#pragma once

#include <string>
#include <string_view>

#include "platform/HashedStringList.h"
#include "platform/NameValueList.h"
#include "platform/Object.h"

class TMemTable;

class TRdfLoader : public TObject {
public:
  explicit TRdfLoader(std::string fileName) : FFileName(std::move(fileName)) {}

  // slot 1: the first batch, or the whole file when LoadAll; sets RowEstimate.
  virtual void Load() = 0;
  // slot 2: input is left after the rows loaded so far.
  virtual bool HasMore() = 0;
  // slot 3: empties the table and appends the next batch.
  virtual void LoadNextBatch() = 0;
  // slot 4: back to the start of the input, then the first batch.
  virtual void Reload() = 0;

  // Set by the owner before Load (not owned).
  TNameValueList* Prefixes = nullptr; // prefix name = namespace IRI
  THashedStringList* Types = nullptr; // objects of type statements, first seen first
  TMemTable* Table = nullptr;         // t_spo
  bool LoadAll = false;

  int RowEstimate() const { return FRowEstimate; }
  const std::string& FileName() const { return FFileName; }

  // Appends one t_spo row; each value loses its angle brackets.
  void AddTriple(const std::string& subject, const std::string& predicate,
                 const std::string& object, const std::string& graphName,
                 const std::string& datatype);

  // Replaces the first "name:" of the first prefix that occurs in text by
  // its namespace IRI.
  std::string ExpandPrefix(const std::string& text) const;

protected:
  // Adds a type object, first seen first, each once.
  void AddType(const std::string& type);

  std::string FFileName;
  int FRowEstimate = 0;
};

// The columns of t_spo, in order.
inline const char* const kTripleColumnNames[] = {"subject", "predicate", "object", "graph_name",
                                                 "object_datatype"};
