// The rows of the relational mode made straight from the loader's rows,
// without SQL: one row per subject, in the order of the subject's first
// triple (with a type filter: of its first triple whose object is the
// type), one column per (predicate, datatype) of those subjects in the
// order of first appearance. A cell joins with "," the objects of its
// predicate and datatype, ordered by graph name and then as read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TTripleTable;

class TSubjectRows {
public:
  using TColumn = std::pair<std::string, std::string>; // predicate, datatype

  // Finds the subjects and the columns of the table's triples; typeFilter
  // keeps the subjects that have it as an object (all when empty). The
  // table must not change while the rows are read.
  void Build(const TTripleTable& table, const std::string& typeFilter);

  const std::vector<TColumn>& Columns() const { return FColumns; }
  size_t RowCount() const { return FSubjectStart.empty() ? 0 : FSubjectStart.size() - 1; }
  // Fills cells with the subject of row index and one value per column.
  void FillRow(size_t index, std::vector<std::string>& cells);

private:
  const TTripleTable* FTable = nullptr;
  std::vector<TColumn> FColumns;
  // The triples of each output subject, in file order: those of subject i
  // are FTriples[FSubjectStart[i] … FSubjectStart[i + 1]).
  std::vector<uint32_t> FTriples;
  std::vector<uint32_t> FSubjectStart;
  // The column of each of FTriples.
  std::vector<uint32_t> FTripleColumn;
  // FillRow's working lists, kept from row to row.
  std::vector<bool> FFilled;
  std::vector<uint32_t> FOrder;
};
