// Relational rows from the triple rows.
#include "rdf/USubjectRows.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "rdf/UTripleTable.h"

namespace {

constexpr size_t kSubject = 0;
constexpr size_t kPredicate = 1;
constexpr size_t kObject = 2;
constexpr size_t kGraph = 3;
constexpr size_t kDatatype = 4;

using TKey = std::pair<std::string_view, std::string_view>;

// Combines the hashes of predicate and datatype, so each distinct (predicate, datatype) pair keys
// one column.
struct TKeyHash {
  size_t operator()(const TKey& key) const {
    const std::hash<std::string_view> hash;
    return hash(key.first) * 31 + hash(key.second);
  }
};

} // namespace

// Makes three passes over the table: it picks the output subjects, then counts each one's triples
// and numbers the columns, then places each row index in its subject's range, as a counting sort
// does.
void TSubjectRows::Build(const TTripleTable& table, const std::string& typeFilter) {
  // Row indices are uint32_t and the maximum value marks a triple of no output subject, so the
  // count must stay below it.
  if (table.RowCount() >= std::numeric_limits<uint32_t>::max())
    throw std::length_error("too many triples for one relational table");
  FTable = &table;
  FColumns.clear();
  const auto rows = static_cast<uint32_t>(table.RowCount());

  // The subjects in output order, each with its number.
  std::unordered_map<std::string_view, uint32_t> subjects;
  std::vector<std::string_view> order;
  // With a filter, a subject is numbered at its first triple whose object equals the filter, under
  // any predicate: rows (s2 p T), (s1 q T) make s2 row 0 and s1 row 1.
  for (uint32_t r = 0; r < rows; ++r)
    if (typeFilter.empty() || table.Value(r, kObject) == typeFilter) {
      const std::string_view subject = table.Value(r, kSubject);
      if (subjects.try_emplace(subject, static_cast<uint32_t>(order.size())).second)
        order.push_back(subject);
    }

  // The columns, and how many triples each subject has.
  std::unordered_map<TKey, uint32_t, TKeyHash> columns;
  // Stays at the maximum for triples of subjects left out by the filter; the third pass skips
  // those.
  std::vector<uint32_t> tripleSubject(rows, std::numeric_limits<uint32_t>::max());
  FSubjectStart.assign(order.size() + 1, 0);
  for (uint32_t r = 0; r < rows; ++r) {
    const auto subject = subjects.find(table.Value(r, kSubject));
    if (subject == subjects.end())
      continue;
    tripleSubject[r] = subject->second;
    // Counts into slot s+1, so the prefix sum below makes FSubjectStart[s] the start of subject s:
    // counts [0,2,1] become [0,2,3].
    ++FSubjectStart[subject->second + 1];
    const TKey key(table.Value(r, kPredicate), table.Value(r, kDatatype));
    if (columns.try_emplace(key, static_cast<uint32_t>(FColumns.size())).second)
      FColumns.emplace_back(key.first, key.second);
  }

  // The triples grouped by subject, each group in file order.
  for (size_t s = 1; s < FSubjectStart.size(); ++s)
    FSubjectStart[s] += FSubjectStart[s - 1];
  // next[s] is the next free slot of subject s; rows are placed in ascending order, so each group
  // keeps file order.
  std::vector<uint32_t> next(FSubjectStart.begin(), FSubjectStart.end() - 1);
  FTriples.assign(FSubjectStart.back(), 0);
  FTripleColumn.assign(FSubjectStart.back(), 0);
  for (uint32_t r = 0; r < rows; ++r)
    if (tripleSubject[r] != std::numeric_limits<uint32_t>::max()) {
      const uint32_t at = next[tripleSubject[r]]++;
      FTriples[at] = r;
      // The key is always found, because the second pass added the pair of every kept triple.
      FTripleColumn[at] =
          columns.find(TKey(table.Value(r, kPredicate), table.Value(r, kDatatype)))->second;
    }
}

// Cell 0 holds the subject and cell c+1 the objects of column c; cells and FFilled are reset so
// that no value carries over from the previous row.
void TSubjectRows::FillRow(size_t index, std::vector<std::string>& cells) {
  cells.resize(FColumns.size() + 1);
  for (std::string& cell : cells)
    cell.clear();
  FFilled.assign(FColumns.size(), false);
  const uint32_t first = FSubjectStart[index];
  const uint32_t count = FSubjectStart[index + 1] - first;
  const auto graph = [&](uint32_t i) { return FTable->Value(FTriples[first + i], kGraph); };
  // Every output subject has at least one triple, so FTriples[first] exists.
  cells[0] = FTable->Value(FTriples[first], kSubject);
  // The objects of a cell are ordered by graph name, then as read.
  FOrder.resize(count);
  for (uint32_t i = 0; i < count; ++i)
    FOrder[i] = i;
  // Sorts only when a graph name differs from the first one; stable_sort keeps read order among
  // equal graphs, so objects o1(g2), o2(g1), o3(g2) join as o2,o1,o3.
  for (uint32_t i = 1; i < count; ++i)
    if (graph(i) != graph(0)) {
      std::stable_sort(FOrder.begin(), FOrder.end(),
                       [&](uint32_t a, uint32_t b) { return graph(a) < graph(b); });
      break;
    }
  for (const uint32_t i : FOrder) {
    const uint32_t column = FTripleColumn[first + i];
    std::string& cell = cells[column + 1];
    // Uses FFilled rather than an empty cell to place the ',' only between objects, because an
    // object may itself be empty.
    if (FFilled[column])
      cell += ',';
    FFilled[column] = true;
    cell += FTable->Value(FTriples[first + i], kObject);
  }
}
