// The data mode "Relational": one output row per subject, one column per
// distinct predicate (and datatype), optionally only for the subjects of
// one type. Several objects of one predicate for one subject share a cell,
// joined with ",". The rows come from the loader's rows in memory, or, for
// a file too large to hold whole, from a pivot through sorted runs in
// spill files (TRelationalPivot), with bounded memory: the same rows in
// the same order either way.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rdf/URdfDataModeStrategy.h"
#include "rdf/USubjectRows.h"

class TRelationalPivot;
class TTripleTable;

class TRelationalStrategy : public TRdfDataModeStrategy {
public:
  // Hands every batch of the file to take, in file order, reading the file
  // again from its start.
  using TBatches = std::function<void(const std::function<void(const TTripleTable&)>& take)>;

  // The rows of the loader's table, made in memory.
  TRelationalStrategy(const TLists& lists, const TTripleTable& table);
  // The rows of a file too large to hold whole: its batches pass through a
  // pivot in spill files whenever the rows are wanted for another type
  // filter. runBytes: the triples the pivot holds before it spills a run.
  TRelationalStrategy(const TLists& lists, TBatches batches,
                      size_t runBytes = kDefaultRunBytes);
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

  static constexpr size_t kDefaultRunBytes = 32 << 20;

private:
  using TColumn = TSubjectRows::TColumn;
  // Makes the rows for the current filter unless they are current.
  void Build();
  const std::vector<TColumn>& Columns() const;
  size_t RowCount() const;
  // Stands on output row FRow.
  void ReadRow();

  // One of the two is set: the rows in memory, or the batches of a large
  // file.
  const TTripleTable* FTable = nullptr;
  TBatches FBatches;
  size_t FRunBytes = kDefaultRunBytes;

  // The rows made from FTable: for which version of it and which filter.
  TSubjectRows FSubjectRows;
  uint64_t FBuiltVersion = 0;
  std::string FBuiltFilter;
  bool FBuilt = false;
  // The rows of a large file, for the filter it was made with.
  std::unique_ptr<TRelationalPivot> FPivot;
  // The current row and its cells.
  size_t FRow = 0;
  bool FOpen = false;
  std::vector<std::string> FCells;
};

// The column alias of a predicate: its short name with "-" and "." made
// "_", and "group", "index", "from" (any case) made "as_…".
std::string ColumnAlias(const std::string& predicate);
