// t_spo as the loaders fill it: rows of five texts (subject, predicate,
// object, graph_name, object_datatype), appended and read in order and
// emptied batch by batch. The texts of a row are copied, side by side,
// into blocks that are reused from batch to batch, so that a row costs no
// allocation of its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class TTripleTable {
public:
  static constexpr size_t kColumns = 5;
  using TRow = std::array<std::string_view, kColumns>;

  TTripleTable() = default;
  TTripleTable(const TTripleTable&) = delete;
  TTripleTable& operator=(const TTripleTable&) = delete;

  void Append(std::string_view subject, std::string_view predicate, std::string_view object,
              std::string_view graphName, std::string_view datatype);
  // Deletes every row; the blocks of ordinary size are kept for the next rows.
  void Empty();
  // Exchanges the rows (and blocks) of the two tables; both count as changed.
  void Swap(TTripleTable& other);

  size_t RowCount() const { return FRows.size(); }
  // The texts of row index, valid until the table is emptied.
  TRow Row(size_t index) const;
  std::string_view Value(size_t index, size_t column) const;

  // Changes with every append and every emptying: a copy of the rows
  // elsewhere knows whether it is still current.
  uint64_t Version() const { return FVersion; }

private:
  // Where a row's texts begin, and their lengths.
  struct TRowPlace {
    const char* Text;
    std::array<uint32_t, kColumns> Lengths;
  };
  struct TBlock {
    std::unique_ptr<char[]> Text;
    size_t Size;
  };
  static constexpr size_t kBlockSize = 64 * 1024;
  // Blocks of ordinary size kept by Empty: enough for a batch.
  static constexpr size_t kKeptBlocks = 64;

  // Room for size bytes in the current block or the next one.
  char* Reserve(size_t size);

  std::vector<TRowPlace> FRows;
  std::vector<TBlock> FBlocks;
  size_t FBlock = 0; // the block being filled
  size_t FUsed = 0;  // bytes of it in use
  uint64_t FVersion = 0;
};
