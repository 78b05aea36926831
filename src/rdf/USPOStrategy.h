// The data mode "S-P-O": one output row per triple, with the columns
// subject, predicate, object (and graph_name for N-Quads), and, when asked
// for, object_datatype last. The rows are those of t_spo, read in order.
#pragma once

#include <cstddef>
#include <vector>

#include "rdf/URdfDataModeStrategy.h"

class TSPOStrategy : public TRdfDataModeStrategy {
public:
  void PrepareFields() override;
  int GetRowCount() override;
  void LoadPreview(int limit) override;
  void OpenRows() override;
  void CloseRows() override;

  bool Eof() const override;
  void Next() override { ++FRow; }
  int FieldCount() const override { return static_cast<int>(FColumns.size()); }
  std::string_view Field(int index) const override;

  // "subject,predicate,object", with ",graph_name" for N-Quads and
  // ",object_datatype" when KeepDatatype.
  std::string ColumnList() const;

  bool KeepDatatype = false;

private:
  // The t_spo columns of the output columns, in order.
  std::vector<size_t> FColumns;
  size_t FRow = 0;
  bool FOpen = false;
};
