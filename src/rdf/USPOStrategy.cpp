// S-P-O data mode.
#include "rdf/USPOStrategy.h"

#include "platform/UStringUtil.h"
#include "rdf/UTripleTable.h"

namespace {

// The t_spo columns graph_name and object_datatype.
constexpr size_t kGraphColumn = 3;
constexpr size_t kDatatypeColumn = 4;

} // namespace

// Builds the same column names, in the same order, that OpenRows picks as t_spo columns, so the
// names PrepareFields gives line up with the indices Field reads.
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
    // Predicate and object_datatype are typed string; subject, object and graph_name are typed
    // memo.
    const bool shortText = column == "predicate" || column == "object_datatype";
    FieldTypes->SetValue(column, shortText ? "string" : "memo");
  }
}

int TSPOStrategy::GetRowCount() {
  return static_cast<int>(Table->RowCount());
}

// Opens, fills and closes, so the strategy is closed after a preview and Eof reports true until
// OpenRows is called again.
void TSPOStrategy::LoadPreview(int limit) {
  OpenRows();
  FillPreview(limit);
  CloseRows();
}

void TSPOStrategy::OpenRows() {
  // Indices into a t_spo row: N-Quads with KeepDatatype gives {0,1,2,3,4}, and Turtle without it
  // gives {0,1,2}.
  FColumns = {0, 1, 2};
  if (Format == "nquads")
    FColumns.push_back(kGraphColumn);
  if (KeepDatatype)
    FColumns.push_back(kDatatypeColumn);
  FRow = 0;
  FOpen = true;
}

void TSPOStrategy::CloseRows() {
  FOpen = false;
}

bool TSPOStrategy::Eof() const {
  // A closed strategy reads as ended; RowCount is asked on each call, so rows appended while open
  // extend the reading.
  return !FOpen || FRow >= Table->RowCount();
}

std::string_view TSPOStrategy::Field(int index) const {
  // An index out of range, or a read past the end, gives an empty view rather than failing.
  if (Eof() || index < 0 || static_cast<size_t>(index) >= FColumns.size())
    return {};
  return Table->Value(FRow, FColumns[static_cast<size_t>(index)]);
}
