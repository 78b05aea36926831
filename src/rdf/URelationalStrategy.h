// The data mode "Relational": one output row per subject, one column per
// distinct predicate (and datatype), optionally only for the subjects of
// one type. Several objects of one predicate for one subject share a cell,
// joined with ",".
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rdf/URdfDataModeStrategy.h"

class TMemTable;

class TRelationalStrategy : public TRdfDataModeStrategy {
public:
  // Creates t_group and the subject list in the database of t_spo.
  explicit TRelationalStrategy(TMemTable& triples);
  ~TRelationalStrategy() override;

  void PrepareFields() override;
  int GetRowCount() override;
  void LoadPreview(int limit) override;
  void OpenRows() override;
  void CloseRows() override;

  // The type object whose subjects alone are output; empty: all subjects.
  std::string TypeFilter;

  // The output query for the current fields (exposed for tests and logs).
  std::string OutputSql(int limit = -1) const;

private:
  // t_group: the objects of each subject, predicate, graph and datatype joined.
  void BuildGroupTable();
  // t_subject: the subjects to output, in the order they first appear.
  void BuildSubjectTable();
  std::vector<std::string> OutputParameters() const;
  void Build();

  std::unique_ptr<TMemTable> FGroupTable;
  // The (predicate, datatype) of each output column after "subject".
  std::vector<std::pair<std::string, std::string>> FColumns;
};

// The column alias of a predicate: its short name with "-" and "." made
// "_", and "group", "index", "from" (any case) made "as_…".
std::string ColumnAlias(const std::string& predicate);
