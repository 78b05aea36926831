// The data mode "Relational": one output row per subject, one column per
// distinct predicate (and datatype), optionally only for the subjects of
// one type. Several objects of one predicate for one subject share a cell,
// joined with ",". The rows come from the loader's rows (Table) in memory,
// or, for a large file read whole into a database in a temporary file
// (Table null), from SQL over its t_spo, with bounded memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rdf/URdfDataModeStrategy.h"
#include "rdf/USubjectRows.h"

class TMemQuery;
class TMemTable;

class TRelationalStrategy : public TRdfDataModeStrategy {
public:
  // Creates t_group and the subject list in the database of triples.
  explicit TRelationalStrategy(TMemTable& triples);
  ~TRelationalStrategy() override;

  void PrepareFields() override;
  int GetRowCount() override;
  void LoadPreview(int limit) override;
  void OpenRows() override;
  void CloseRows() override;

  bool Eof() const override;
  void Next() override;
  int FieldCount() const override;
  std::string_view Field(int index) const override;

  // The type object whose subjects alone are output; empty: all subjects.
  std::string TypeFilter;

  // The output query over t_spo for the current fields (exposed for tests
  // and logs).
  std::string OutputSql(int limit = -1) const;

private:
  // Finds the subjects and columns of Table unless they are current.
  void BuildSubjectRows();
  // Stands on output row FRow of the subject rows.
  void ReadSubjectRow();
  // t_group: the objects of each subject, predicate, graph and datatype joined.
  void BuildGroupTable();
  // t_subject: the subjects to output, in the order they first appear.
  void BuildSubjectTable();
  std::vector<std::string> OutputParameters() const;
  void Build();

  TMemTable& FTriples; // t_spo in the database
  std::unique_ptr<TMemTable> FGroupTable;
  std::unique_ptr<TMemQuery> FRows;
  // The (predicate, datatype) of each output column after "subject".
  std::vector<std::pair<std::string, std::string>> FColumns;

  // The rows made from Table: for which version of it and which filter,
  // the current one and its cells.
  TSubjectRows FSubjectRows;
  uint64_t FBuiltVersion = 0;
  std::string FBuiltFilter;
  bool FBuilt = false;
  size_t FRow = 0;
  bool FOpen = false;
  std::vector<std::string> FCells;
};

// The column alias of a predicate: its short name with "-" and "." made
// "_", and "group", "index", "from" (any case) made "as_…".
std::string ColumnAlias(const std::string& predicate);
