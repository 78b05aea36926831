// Triple rows in reused blocks.
#include "rdf/UTripleTable.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

char* TTripleTable::Reserve(size_t size) {
  if (FBlock < FBlocks.size() && FBlocks[FBlock].Size - FUsed >= size)
    return FBlocks[FBlock].Text.get() + FUsed;
  // The next block, when one is kept and large enough; else a new one
  // (of its own size for a text longer than a block).
  if (FBlock < FBlocks.size() && FUsed > 0)
    ++FBlock;
  FUsed = 0;
  while (FBlock < FBlocks.size() && FBlocks[FBlock].Size < size)
    ++FBlock;
  if (FBlock == FBlocks.size()) {
    const size_t blockSize = std::max(size, kBlockSize);
    FBlocks.push_back({std::make_unique<char[]>(blockSize), blockSize});
  }
  return FBlocks[FBlock].Text.get();
}

void TTripleTable::Append(std::string_view subject, std::string_view predicate,
                          std::string_view object, std::string_view graphName,
                          std::string_view datatype) {
  const std::array<std::string_view, kColumns> values{subject, predicate, object, graphName,
                                                      datatype};
  size_t size = 0;
  TRowPlace place{};
  for (size_t c = 0; c < kColumns; ++c) {
    if (values[c].size() > std::numeric_limits<uint32_t>::max())
      throw std::length_error("a value of 4 GiB or more");
    place.Lengths[c] = static_cast<uint32_t>(values[c].size());
    size += values[c].size();
  }
  char* text = Reserve(size);
  place.Text = text;
  for (const std::string_view value : values) {
    if (!value.empty())
      std::memcpy(text, value.data(), value.size());
    text += value.size();
  }
  FUsed += size;
  FRows.push_back(place);
  ++FVersion;
}

void TTripleTable::Empty() {
  FRows.clear();
  // A block made for one long text, or more blocks than a batch needs,
  // would keep memory that later batches do not use.
  std::erase_if(FBlocks, [](const TBlock& block) { return block.Size != kBlockSize; });
  if (FBlocks.size() > kKeptBlocks)
    FBlocks.resize(kKeptBlocks);
  FBlock = 0;
  FUsed = 0;
  ++FVersion;
}

TTripleTable::TRow TTripleTable::Row(size_t index) const {
  const TRowPlace& place = FRows[index];
  TRow row;
  const char* text = place.Text;
  for (size_t c = 0; c < kColumns; ++c) {
    row[c] = std::string_view(text, place.Lengths[c]);
    text += place.Lengths[c];
  }
  return row;
}

std::string_view TTripleTable::Value(size_t index, size_t column) const {
  const TRowPlace& place = FRows[index];
  const char* text = place.Text;
  for (size_t c = 0; c < column; ++c)
    text += place.Lengths[c];
  return {text, place.Lengths[column]};
}

void TTripleTable::Swap(TTripleTable& other) {
  std::swap(FRows, other.FRows);
  std::swap(FBlocks, other.FBlocks);
  std::swap(FBlock, other.FBlock);
  std::swap(FUsed, other.FUsed);
  const uint64_t version = std::max(FVersion, other.FVersion) + 1;
  FVersion = version;
  other.FVersion = version + 1;
}
