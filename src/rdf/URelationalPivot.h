// The relational rows of a file too large to hold whole, made in bounded
// memory: its triples pass once, batch by batch, into runs sorted by
// subject in a spill file; the runs are merged into one record per output
// subject in a second spill file; the rows are then read in the order of
// their subjects' first triples. Memory holds one run, the columns and an
// index entry per subject; every spilled byte goes when the pivot goes.
//
// The rows are those TSubjectRows makes of the same triples held whole:
// one row per subject, in the order of the subject's first triple (with a
// type filter: of its first triple whose object is the type), one column
// per (predicate, datatype) of those subjects in the order of first
// appearance, a cell joining with "," the objects of its predicate and
// datatype ordered by graph name and then as read.
//
// One thread at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TTripleTable;

namespace platform {
class SpillFile;
}

class TRelationalPivot {
public:
  using TColumn = std::pair<std::string, std::string>; // predicate, datatype

  // typeFilter: only the subjects that have it as an object (all when
  // empty). runBytes: the triples held before a run is sorted and spilled.
  explicit TRelationalPivot(std::string typeFilter, size_t runBytes = kRunBytes);
  ~TRelationalPivot();
  TRelationalPivot(const TRelationalPivot&) = delete;
  TRelationalPivot& operator=(const TRelationalPivot&) = delete;

  // The next batch of the file, in file order.
  void Add(const TTripleTable& batch);
  // After the last batch: merges the runs into the rows.
  void Finish();

  const std::string& TypeFilter() const { return FTypeFilter; }
  const std::vector<TColumn>& Columns() const { return FColumns; }
  size_t RowCount() const { return FIndex.size(); }
  // Fills cells with the subject of row index and one value per column.
  void FillRow(size_t index, std::vector<std::string>& cells) const;

  static constexpr size_t kRunBytes = 32 << 20;

private:
  // One triple of a run: its texts in FRun, and where it stands in the file.
  struct TEntry {
    uint64_t Sequence;
    uint32_t Offset;
    std::array<uint32_t, 5> Lengths;
  };
  // One output row: where its record lies in the rows file.
  struct TRowPlace {
    uint64_t FirstSequence;
    uint64_t Offset;
    uint32_t Size;
  };
  class TRunReader;

  // Sorts the triples held by subject (then as read) and spills them.
  void SpillRun();
  // One subject's triples, as merged: its row (when it is output) goes to
  // the rows file.
  struct TMergedTriple;
  void EndSubject(std::vector<TMergedTriple>& triples);

  std::string FTypeFilter;
  size_t FRunBytes;
  uint64_t FSequence = 0;
  // The run being gathered.
  std::string FRun;
  std::vector<TEntry> FEntries;
  std::unique_ptr<platform::SpillFile> FRuns;
  std::vector<std::pair<uint64_t, uint64_t>> FRunPlaces; // start, end in FRuns
  // The rows, and the columns with the first place each appears.
  std::unique_ptr<platform::SpillFile> FRows;
  std::vector<TRowPlace> FIndex;
  std::unordered_map<std::string, uint32_t> FColumnIds; // predicate + '\0' + datatype
  std::vector<uint64_t> FColumnFirst;
  std::vector<TColumn> FMergedColumns; // by id
  std::vector<uint32_t> FColumnPosition; // id -> output column
  std::vector<TColumn> FColumns;
  bool FFinished = false;
  // FillRow's buffer.
  mutable std::vector<char> FRecord;
};
