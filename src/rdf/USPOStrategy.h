// The data mode "S-P-O": one output row per triple, with the columns
// subject, predicate, object (and graph_name for N-Quads), and, when asked
// for, object_datatype last.
#pragma once

#include "rdf/URdfDataModeStrategy.h"

class TSPOStrategy : public TRdfDataModeStrategy {
public:
  void PrepareFields() override;
  int GetRowCount() override;
  void LoadPreview(int limit) override;
  void OpenRows() override;
  void CloseRows() override;

  // "subject,predicate,object", with ",graph_name" for N-Quads and
  // ",object_datatype" when KeepDatatype.
  std::string ColumnList() const;

  bool KeepDatatype = false;
};
