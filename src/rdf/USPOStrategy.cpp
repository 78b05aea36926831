// S-P-O data mode.
#include "rdf/USPOStrategy.h"

#include "rdf/UMemQuery.h"
#include "rdf/UMemTable.h"
#include "platform/UStringUtil.h"

std::string TSPOStrategy::ColumnList() const {
  std::string columns =
      Format == "nquads" ? "subject,predicate,object,graph_name" : "subject,predicate,object";
  if (KeepDatatype)
    columns += ",object_datatype";
  return columns;
}

void TSPOStrategy::PrepareFields() {
  FieldNames->Clear();
  FieldTypes->Clear();
  std::vector<std::string> columns;
  SplitText(ColumnList(), ',', columns);
  for (const std::string& column : columns) {
    FieldNames->Add(column);
    const bool shortText = column == "predicate" || column == "object_datatype";
    FieldTypes->SetValue(column, shortText ? "string" : "memo");
  }
}

int TSPOStrategy::GetRowCount() {
  RowQuery->Close();
  return QueryInteger(Table->Database(), "select count(1) from t_spo");
}

void TSPOStrategy::LoadPreview(int limit) {
  RowQuery->Close();
  FillPreview("select " + ColumnList() + " from t_spo limit " + std::to_string(limit), {});
}

void TSPOStrategy::OpenRows() {
  RowQuery->Close();
  RowQuery->SetSql("select " + ColumnList() + " from t_spo");
  RowQuery->Open();
}

void TSPOStrategy::CloseRows() {
  RowQuery->Close();
}
