// Relational data mode.
#include "rdf/URelationalStrategy.h"

#include "platform/Text.h"
#include "rdf/URdfLoader.h"
#include "rdf/URdfUtil.h"
#include "rdf/URelationalPivot.h"
#include "rdf/UTripleTable.h"

// The short name with "-" and "." turned into "_". "ex:first-name" gives "ex_first_name". The
// words group, index and from, in any letter case, become "as_" plus the lowercase word, so "FROM"
// gives "as_from".
std::string ColumnAlias(const std::string& predicate) {
  std::string alias = GetShortName(predicate);
  for (char& c : alias)
    if (c == '-' || c == '.')
      c = '_';
  for (const char* word : {"group", "index", "from"})
    if (platform::SameText(alias, word))
      return std::string("as_") + word;
  return alias;
}

// Rows come either from a table held whole through FSubjectRows, or from batches replayed through
// a pivot.
TRelationalStrategy::TRelationalStrategy(const TLists& lists, const TTripleTable& table)
    : TRdfDataModeStrategy(lists), FTable(&table) {}

TRelationalStrategy::TRelationalStrategy(const TLists& lists, TBatches batches, size_t runBytes)
    : TRdfDataModeStrategy(lists), FBatches(std::move(batches)), FRunBytes(runBytes) {}

TRelationalStrategy::~TRelationalStrategy() = default;

// A held table is pivoted again only when its version or the filter changed. Batches are read
// again in full, through FBatches, only when the filter changed.
void TRelationalStrategy::Build() {
  if (FTable) {
    if (FBuilt && FBuiltVersion == FTable->Version() && FBuiltFilter == TypeFilter)
      return;
    FSubjectRows.Build(*FTable, TypeFilter);
    FBuiltVersion = FTable->Version();
    FBuiltFilter = TypeFilter;
    FBuilt = true;
    return;
  }
  if (FPivot && FPivot->TypeFilter() == TypeFilter)
    return;
  // The old pivot's spill files go before the new pivot makes its own, so only one pair is on disk
  // at a time.
  FPivot.reset(); // its spill files go before the new ones are made
  auto pivot = std::make_unique<TRelationalPivot>(TypeFilter, FRunBytes);
  FBatches([&pivot](const TTripleTable& batch) { pivot->Add(batch); });
  pivot->Finish();
  FPivot = std::move(pivot);
}

// With batches, Build must have run first, because FPivot is dereferenced.
const std::vector<TRelationalStrategy::TColumn>& TRelationalStrategy::Columns() const {
  return FTable ? FSubjectRows.Columns() : FPivot->Columns();
}

size_t TRelationalStrategy::RowCount() const {
  return FTable ? FSubjectRows.RowCount() : FPivot->RowCount();
}

// Past the last row, the cells keep the last row read.
void TRelationalStrategy::ReadRow() {
  if (FRow >= RowCount())
    return;
  if (FTable)
    FSubjectRows.FillRow(FRow, FCells);
  else
    FPivot->FillRow(FRow, FCells);
}

bool TRelationalStrategy::Eof() const {
  return !FOpen || FRow >= RowCount();
}

void TRelationalStrategy::Next() {
  if (Eof())
    return;
  ++FRow;
  ReadRow();
}

int TRelationalStrategy::FieldCount() const {
  return static_cast<int>(FCells.size());
}

// The view points into FCells and is valid until the next row is read.
std::string_view TRelationalStrategy::Field(int index) const {
  if (Eof() || index < 0 || static_cast<size_t>(index) >= FCells.size())
    return {};
  return FCells[static_cast<size_t>(index)];
}

// Field 0 is "subject" with type string. Each column follows, named by its predicate and typed by
// its datatype, or string when it has none. Rows are closed before Build, which may replace the
// pivot they read from.
void TRelationalStrategy::PrepareFields() {
  FLists.FieldNames->Clear();
  FLists.FieldTypes->Clear();
  FLists.FieldNames->Add("subject");
  FLists.FieldTypes->SetValue("subject", "string");
  CloseRows();
  Build();
  for (const auto& [predicate, datatype] : Columns()) {
    FLists.FieldNames->Add(predicate);
    FLists.FieldTypes->SetValue(predicate, datatype.empty() ? "string" : datatype);
  }
}

int TRelationalStrategy::GetRowCount() {
  CloseRows();
  Build();
  return static_cast<int>(RowCount());
}

void TRelationalStrategy::LoadPreview(int limit) {
  FLists.PreviewRows->clear();
  OpenRows();
  FillPreview(limit);
  CloseRows();
}

// The cells are sized for the subject plus one per column. The first row is read here, so Field
// works before any Next.
void TRelationalStrategy::OpenRows() {
  Build();
  FRow = 0;
  FOpen = true;
  FCells.assign(Columns().size() + 1, std::string());
  ReadRow();
}

void TRelationalStrategy::CloseRows() {
  FOpen = false;
}
