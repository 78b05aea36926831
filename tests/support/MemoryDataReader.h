// A row source over rows held in memory, with switches for the failures a
// converter must survive.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "convert/UDataReader.h"
#include "platform/Exception.h"

namespace testsupport {

class TMemoryDataReader : public TDataReader {
public:
  TMemoryDataReader(std::vector<std::string> columns, std::vector<std::vector<std::string>> rows)
      : FColumns(std::move(columns)), FRows(std::move(rows)) {}

  void Open() override {
    ++opens;
    FRecordIndex = 1;
    FOpen = true;
  }
  void Close() override {
    ++closes;
    FOpen = false;
  }
  void GotoIndex(int index) override {
    gotoCalls.push_back(index);
    FRecordIndex = index;
  }
  bool HasNext() override {
    if (FRecordIndex == failHasNextAt)
      throw Exception("the source broke off");
    return FOpen && FRecordIndex >= 1 && FRecordIndex <= RowCount();
  }
  void Next() override {
    if (failNextAt.contains(FRecordIndex)) {
      if (!stuckOnFailure)
        ++FRecordIndex;
      throw Exception("cannot move on from " + std::to_string(FRecordIndex));
    }
    ++FRecordIndex;
  }
  std::string GetColumnName(int index) override { return FColumns.at(static_cast<size_t>(index)); }
  std::string GetValue(int index) override {
    if (failValueAt.contains(FRecordIndex))
      throw Exception("unreadable value");
    return FRows.at(static_cast<size_t>(FRecordIndex - 1)).at(static_cast<size_t>(index));
  }
  int GetTotalRows() override { return totalOverride >= 0 ? totalOverride : RowCount(); }
  int GetColumnCount() override { return static_cast<int>(FColumns.size()); }
  bool IsTotalEstimated() override { return estimated; }
  std::string Desc() override { return "From Memory"; }
  std::string BadFileName() override { return badFileName; }

  int RowCount() const { return static_cast<int>(FRows.size()); }

  // Switches.
  bool estimated = false;
  int totalOverride = -1;
  std::set<int> failValueAt; // record indexes whose values cannot be read
  std::set<int> failNextAt;  // record indexes that Next cannot leave cleanly
  bool stuckOnFailure = false;
  int failHasNextAt = -1; // the record index at which the source breaks off
  std::string badFileName;

  // What happened.
  int opens = 0;
  int closes = 0;
  std::vector<int> gotoCalls;

private:
  std::vector<std::string> FColumns;
  std::vector<std::vector<std::string>> FRows;
  bool FOpen = false;
};

// Rows "r<i>c<j>" for tests that need many of them.
inline std::vector<std::vector<std::string>> NumberedRows(int rows, int columns) {
  std::vector<std::vector<std::string>> result;
  for (int i = 1; i <= rows; ++i) {
    std::vector<std::string> row;
    for (int j = 0; j < columns; ++j)
      row.push_back("r" + std::to_string(i) + "c" + std::to_string(j));
    result.push_back(row);
  }
  return result;
}

} // namespace testsupport
