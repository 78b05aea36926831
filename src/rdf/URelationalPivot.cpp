// Relational rows of a large file, through sorted runs.
#include "rdf/URelationalPivot.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <queue>
#include <stdexcept>

#include "platform/SpillFile.h"
#include "rdf/UTripleTable.h"

namespace {

// These are the positions of a triple table row's fields. TEntry::Lengths holds five of them.
constexpr size_t kSubject = 0;
constexpr size_t kPredicate = 1;
constexpr size_t kObject = 2;
constexpr size_t kGraph = 3;
constexpr size_t kDatatype = 4;
constexpr size_t kFields = TTripleTable::kColumns;

// Writes the value's bytes in the machine's byte order. Take reads them back.
template <typename T> void Put(std::string& out, T value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Uses memcpy because at may point anywhere inside a record, aligned or not.
template <typename T> T Take(const char*& at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  at += sizeof value;
  return value;
}

// Lengths, and the offsets into the run being gathered, are stored as uint32_t. So a value, or a
// run before it spills, must stay under 4 GiB.
uint32_t Length(size_t size) {
  if (size > std::numeric_limits<uint32_t>::max())
    throw std::length_error("a value of 4 GiB or more cannot be pivoted");
  return static_cast<uint32_t>(size);
}

} // namespace

// A triple as the merge hands it over.
struct TRelationalPivot::TMergedTriple {
  uint64_t Sequence = 0;
  std::array<std::string, kFields> Fields;
};

// Reads one spilled run, record by record.
class TRelationalPivot::TRunReader {
public:
  // Reads the byte range [from, to) of the spill file, which one SpillRun wrote.
  TRunReader(const platform::SpillFile& file, uint64_t from, uint64_t to)
      : FReader(file, from, to) {}

  // The next record; false at the end of the run.
  bool Next() {
    // A record is a uint64_t sequence, then one uint32_t length per field, then the fields' bytes
    // one after another. A missing header means the run has ended; a body that ends early throws.
    char header[sizeof(uint64_t) + kFields * sizeof(uint32_t)];
    if (!FReader.Read(header, sizeof header))
      return false;
    const char* at = header;
    FTriple.Sequence = Take<uint64_t>(at);
    std::array<uint32_t, kFields> lengths{};
    for (uint32_t& length : lengths)
      length = Take<uint32_t>(at);
    for (size_t f = 0; f < kFields; ++f) {
      FTriple.Fields[f].resize(lengths[f]);
      if (lengths[f] > 0 && !FReader.Read(FTriple.Fields[f].data(), lengths[f]))
        throw std::runtime_error("a spilled run of the relational rows ends early");
    }
    return true;
  }
  const TMergedTriple& Current() const { return FTriple; }
  TMergedTriple& Current() { return FTriple; }

private:
  platform::SpillFile::Reader FReader;
  TMergedTriple FTriple;
};

// runBytes is clamped to at least 1, so 0 spills after every triple.
TRelationalPivot::TRelationalPivot(std::string typeFilter, size_t runBytes)
    : FTypeFilter(std::move(typeFilter)), FRunBytes(std::max<size_t>(runBytes, 1)),
      FRuns(std::make_unique<platform::SpillFile>("the relational rows' triples")) {}

TRelationalPivot::~TRelationalPivot() = default;

void TRelationalPivot::Add(const TTripleTable& batch) {
  for (size_t r = 0; r < batch.RowCount(); ++r) {
    const TTripleTable::TRow row = batch.Row(r);
    // Sequence counts triples across all batches in file order. Offset is where this triple's
    // texts start in FRun.
    TEntry entry{FSequence++, Length(FRun.size()), {}};
    for (size_t f = 0; f < kFields; ++f) {
      entry.Lengths[f] = Length(row[f].size());
      FRun.append(row[f]);
    }
    FEntries.push_back(entry);
    // The check comes after the append, so a run can pass FRunBytes by one triple.
    if (FRun.size() >= FRunBytes)
      SpillRun();
  }
}

// Sequences are unique, so the order is total: by subject, then as read. An empty run writes
// nothing and records no place.
void TRelationalPivot::SpillRun() {
  if (FEntries.empty())
    return;
  const auto subject = [this](const TEntry& entry) {
    return std::string_view(FRun.data() + entry.Offset, entry.Lengths[kSubject]);
  };
  std::sort(FEntries.begin(), FEntries.end(), [&](const TEntry& a, const TEntry& b) {
    const int order = subject(a).compare(subject(b));
    return order != 0 ? order < 0 : a.Sequence < b.Sequence;
  });
  const uint64_t start = FRuns->Size();
  std::string record;
  for (const TEntry& entry : FEntries) {
    record.clear();
    Put(record, entry.Sequence);
    size_t length = 0;
    for (const uint32_t field : entry.Lengths) {
      Put(record, field);
      length += field;
    }
    // A triple's fields lie back to back in FRun from Offset, so a single append copies all of
    // them.
    record.append(FRun, entry.Offset, length);
    FRuns->Write(record);
  }
  FRunPlaces.emplace_back(start, FRuns->Size());
  FEntries.clear();
  FRun.clear();
}

// Merges all runs at once. The priority queue is a max-heap and its comparator says "later", so
// the top is the smallest subject, and within a subject the smallest sequence. Every run is sorted
// the same way, so each subject's triples come out together and in file order.
void TRelationalPivot::Finish() {
  if (FFinished)
    return;
  SpillRun();
  FRuns->Flush();
  FRows = std::make_unique<platform::SpillFile>("the relational rows");

  // The runs merged by subject, and within a subject as read.
  std::vector<std::unique_ptr<TRunReader>> readers;
  for (const auto& [from, to] : FRunPlaces) {
    auto reader = std::make_unique<TRunReader>(*FRuns, from, to);
    // A run whose first record cannot be read is left out of the merge.
    if (reader->Next())
      readers.push_back(std::move(reader));
  }
  const auto later = [](const TRunReader* a, const TRunReader* b) {
    const int order = a->Current().Fields[kSubject].compare(b->Current().Fields[kSubject]);
    return order != 0 ? order > 0 : a->Current().Sequence > b->Current().Sequence;
  };
  std::priority_queue<TRunReader*, std::vector<TRunReader*>, decltype(later)> heads(later);
  for (const auto& reader : readers)
    heads.push(reader.get());
  std::vector<TMergedTriple> subject;
  while (!heads.empty()) {
    TRunReader* reader = heads.top();
    heads.pop();
    if (!subject.empty() && subject.front().Fields[kSubject] != reader->Current().Fields[kSubject])
      EndSubject(subject);
    subject.push_back(std::move(reader->Current()));
    if (reader->Next())
      heads.push(reader);
  }
  if (!subject.empty())
    EndSubject(subject);
  FRows->Flush();
  // The readers hold a reference to *FRuns, so they must go before it.
  readers.clear();
  FRuns.reset(); // the triples' space goes: the rows hold what is needed

  // The merge writes rows in subject order. This sort puts them in the order of their first output
  // triple: a subject "b" first seen at sequence 0 comes before "a" seen at 3.
  std::sort(FIndex.begin(), FIndex.end(), [](const TRowPlace& a, const TRowPlace& b) {
    return a.FirstSequence < b.FirstSequence;
  });
  // Sorts the column ids by first appearance and maps id to output position. For example, if id 0
  // first appears at 5 and id 1 at 2, then position[1] is 0 and position[0] is 1.
  std::vector<uint32_t> ids(FMergedColumns.size());
  std::iota(ids.begin(), ids.end(), 0);
  std::sort(ids.begin(), ids.end(),
            [this](uint32_t a, uint32_t b) { return FColumnFirst[a] < FColumnFirst[b]; });
  FColumnPosition.assign(ids.size(), 0);
  FColumns.clear();
  for (size_t position = 0; position < ids.size(); ++position) {
    FColumnPosition[ids[position]] = static_cast<uint32_t>(position);
    FColumns.push_back(FMergedColumns[ids[position]]);
  }
  FFinished = true;
}

// first is the earliest sequence among the triples that pass the filter; with no filter, among all
// of them. When none pass, the subject has no row.
void TRelationalPivot::EndSubject(std::vector<TMergedTriple>& triples) {
  // Which subject is output, and where its row stands.
  uint64_t first = std::numeric_limits<uint64_t>::max();
  for (const TMergedTriple& triple : triples)
    if (FTypeFilter.empty() || triple.Fields[kObject] == FTypeFilter)
      first = std::min(first, triple.Sequence);
  if (first == std::numeric_limits<uint64_t>::max()) {
    triples.clear();
    return;
  }
  // The column of each triple; each column is where it first appears.
  std::vector<std::pair<uint32_t, size_t>> order; // column, triple
  order.reserve(triples.size());
  std::string key;
  for (size_t i = 0; i < triples.size(); ++i) {
    const TMergedTriple& triple = triples[i];
    key.assign(triple.Fields[kPredicate]);
    // The '\0' keeps ("a", "bc") apart from ("ab", "c").
    key += '\0';
    key += triple.Fields[kDatatype];
    // A new id is the number of ids so far. Subjects arrive in subject order rather than file
    // order, so a column seen first here may have appeared earlier in a later subject. That is why
    // the first place is kept as a minimum.
    const auto [found, added] = FColumnIds.try_emplace(key, static_cast<uint32_t>(FColumnFirst.size()));
    if (added) {
      FColumnFirst.push_back(triple.Sequence);
      FMergedColumns.emplace_back(triple.Fields[kPredicate], triple.Fields[kDatatype]);
    } else {
      FColumnFirst[found->second] = std::min(FColumnFirst[found->second], triple.Sequence);
    }
    order.emplace_back(found->second, i);
  }
  // A cell's objects by graph name, then as read (the triples are as read).
  std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
    if (a.first != b.first)
      return a.first < b.first;
    return triples[a.second].Fields[kGraph] < triples[b.second].Fields[kGraph];
  });
  // A row record is the subject's length and text, the number of objects, then for each object its
  // column id, its length and its text.
  std::string record;
  Put(record, Length(triples.front().Fields[kSubject].size()));
  record += triples.front().Fields[kSubject];
  Put(record, Length(order.size()));
  for (const auto& [column, i] : order) {
    Put(record, column);
    Put(record, Length(triples[i].Fields[kObject].size()));
    record += triples[i].Fields[kObject];
  }
  // The offset is the file size before the write, which is where the record will start.
  FIndex.push_back({first, FRows->Size(), Length(record.size())});
  FRows->Write(record);
  triples.clear();
}

// cells[0] holds the subject and cells[c + 1] holds output column c. An index past the rows leaves
// every cell empty.
void TRelationalPivot::FillRow(size_t index, std::vector<std::string>& cells) const {
  cells.resize(FColumns.size() + 1);
  for (std::string& cell : cells)
    cell.clear();
  if (index >= FIndex.size())
    return;
  const TRowPlace& place = FIndex[index];
  FRecord.resize(place.Size);
  FRows->ReadAt(place.Offset, FRecord.data(), place.Size);
  const char* at = FRecord.data();
  const auto text = [&at] {
    const auto length = Take<uint32_t>(at);
    const std::string_view value(at, length);
    at += length;
    return value;
  };
  cells[0] = text();
  const auto count = Take<uint32_t>(at);
  // Objects of the same column are next to each other because the record is sorted by column id.
  // So "x" then "y" in one column give "x,y". The first object never gets a comma, since no id
  // equals the starting value.
  uint32_t previous = std::numeric_limits<uint32_t>::max();
  for (uint32_t i = 0; i < count; ++i) {
    const auto column = Take<uint32_t>(at);
    std::string& cell = cells[FColumnPosition[column] + 1];
    // The objects of a column come one after the other.
    if (column == previous)
      cell += ',';
    previous = column;
    cell += text();
  }
}
