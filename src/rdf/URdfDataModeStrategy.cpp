// Data mode base.
#include "rdf/URdfDataModeStrategy.h"

#include "rdf/UMemQuery.h"

void TRdfDataModeStrategy::FillPreview(const std::string& sql,
                                       const std::vector<std::string>& parameters) {
  PreviewRows->clear();
  RowQuery->SetSql(sql, parameters);
  RowQuery->Open();
  while (!RowQuery->Eof()) {
    std::vector<std::string> row;
    for (int i = 0; i < RowQuery->FieldCount(); ++i)
      row.push_back(RowQuery->Field(i));
    PreviewRows->push_back(std::move(row));
    RowQuery->Next();
  }
  RowQuery->Close();
}
