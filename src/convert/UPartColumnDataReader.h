// Shows only the selected source columns, in the chosen order. Columns holds
// 0-based source indexes as texts; -1 stands for a column that no longer
// exists and reads as empty.
#pragma once

#include <string>
#include <vector>

#include "convert/UFilterDataReader.h"

class TPartColumnDataReader : public TFilterDataReader {
public:
  TPartColumnDataReader(TDataReader& source, const std::vector<std::string>& columns);

  int GetColumnCount() override { return static_cast<int>(FColumns.size()); }
  std::string GetColumnName(int index) override;
  std::string GetValue(int index) override;
  std::string FilteredValue(int index) override;
  std::string_view FilteredValueView(int index, std::string& buffer) override;

private:
  // The source column of a shown column; -1 for none.
  int SourceColumn(int index) const;

  std::vector<int> FColumns;
};
