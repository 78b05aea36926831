// Relational data mode.
#include "rdf/URelationalStrategy.h"

#include "platform/Text.h"
#include "rdf/UMemQuery.h"
#include "rdf/UMemTable.h"
#include "rdf/URdfLoader.h"
#include "rdf/URdfUtil.h"
#include "rdf/UTripleTable.h"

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

TRelationalStrategy::TRelationalStrategy(TMemTable& triples)
    : FTriples(triples), FRows(std::make_unique<TMemQuery>(triples.Database())) {
  TMemDatabase& database = triples.Database();
  FGroupTable = std::make_unique<TMemTable>(
      database, "t_group",
      std::vector<std::string>(std::begin(kTripleColumnNames), std::end(kTripleColumnNames)));
  database.Execute("create index t_group_subject on t_group (subject, predicate)");
  database.Execute("drop table if exists t_subject");
  database.Execute("create table t_subject (ord integer primary key, subject text)");
}

TRelationalStrategy::~TRelationalStrategy() = default;

void TRelationalStrategy::BuildSubjectRows() {
  if (FBuilt && FBuiltVersion == Table->Version() && FBuiltFilter == TypeFilter)
    return;
  FSubjectRows.Build(*Table, TypeFilter);
  FBuiltVersion = Table->Version();
  FBuiltFilter = TypeFilter;
  FBuilt = true;
}

void TRelationalStrategy::ReadSubjectRow() {
  if (FRow < FSubjectRows.RowCount())
    FSubjectRows.FillRow(FRow, FCells);
}

bool TRelationalStrategy::Eof() const {
  if (Table)
    return !FOpen || FRow >= FSubjectRows.RowCount();
  return FRows->Eof();
}

void TRelationalStrategy::Next() {
  if (!Table) {
    FRows->Next();
    return;
  }
  if (Eof())
    return;
  ++FRow;
  ReadSubjectRow();
}

int TRelationalStrategy::FieldCount() const {
  return Table ? static_cast<int>(FCells.size()) : FRows->FieldCount();
}

std::string_view TRelationalStrategy::Field(int index) const {
  if (!Table)
    return FRows->FieldView(index);
  if (Eof() || index < 0 || static_cast<size_t>(index) >= FCells.size())
    return {};
  return FCells[static_cast<size_t>(index)];
}

void TRelationalStrategy::PrepareFields() {
  FieldNames->Clear();
  FieldTypes->Clear();
  FColumns.clear();
  FieldNames->Add("subject");
  FieldTypes->SetValue("subject", "string");
  const auto addColumn = [this](const std::string& predicate, const std::string& datatype) {
    FieldNames->Add(predicate);
    FieldTypes->SetValue(predicate, datatype.empty() ? "string" : datatype);
    FColumns.emplace_back(predicate, datatype);
  };
  CloseRows();
  if (Table) {
    BuildSubjectRows();
    for (const auto& [predicate, datatype] : FSubjectRows.Columns())
      addColumn(predicate, datatype);
    return;
  }
  if (TypeFilter.empty())
    FRows->SetSql("select distinct predicate, object_datatype from t_spo");
  else
    FRows->SetSql("select distinct predicate, object_datatype from t_spo where subject in "
                  "(select subject from t_spo where object=?)",
                  {TypeFilter});
  for (FRows->Open(); !FRows->Eof(); FRows->Next())
    addColumn(FRows->Field(0), FRows->Field(1));
  FRows->Close();
}

int TRelationalStrategy::GetRowCount() {
  CloseRows();
  if (Table) {
    BuildSubjectRows();
    return static_cast<int>(FSubjectRows.RowCount());
  }
  if (TypeFilter.empty())
    return QueryInteger(FTriples.Database(), "select count(distinct subject) from t_spo");
  return QueryInteger(FTriples.Database(), "select count(distinct subject) from t_spo where object=?",
                      {TypeFilter});
}

void TRelationalStrategy::BuildGroupTable() {
  TMemDatabase& database = FTriples.Database();
  FGroupTable->Empty();
  database.Execute("insert into t_group select subject,predicate,group_concat(object),graph_name,"
                   "object_datatype from t_spo group by subject,predicate,graph_name,"
                   "object_datatype");
}

void TRelationalStrategy::BuildSubjectTable() {
  TMemDatabase& database = FTriples.Database();
  database.Execute("delete from t_subject");
  TMemQuery fill(database);
  if (TypeFilter.empty())
    fill.SetSql("insert into t_subject (subject) select distinct subject from t_spo");
  else
    fill.SetSql("insert into t_subject (subject) select distinct subject from t_spo where object=?",
                {TypeFilter});
  fill.Open();
}

std::string TRelationalStrategy::OutputSql(int limit) const {
  // One pass over the subjects and their groups: each column gathers the
  // objects of its predicate and datatype, so a subject is one row.
  std::string select = "select ts.subject";
  for (const auto& column : FColumns)
    select +=
        ",group_concat(case when g.predicate=? and g.object_datatype=? then g.object end) as " +
        QuoteIdentifier(ColumnAlias(column.first));
  std::string sql = select + " from t_subject ts left outer join t_group g on g.subject=ts.subject"
                             " group by ts.ord order by ts.ord";
  if (limit >= 0)
    sql += " limit " + std::to_string(limit);
  return sql;
}

std::vector<std::string> TRelationalStrategy::OutputParameters() const {
  std::vector<std::string> parameters;
  for (const auto& [predicate, datatype] : FColumns) {
    parameters.push_back(predicate);
    parameters.push_back(datatype);
  }
  return parameters;
}

void TRelationalStrategy::Build() {
  PreviewRows->clear();
  CloseRows();
  if (Table) {
    BuildSubjectRows();
    return;
  }
  BuildGroupTable();
  BuildSubjectTable();
}

void TRelationalStrategy::LoadPreview(int limit) {
  if (Table) {
    OpenRows();
    FillPreview(limit);
  } else {
    Build();
    FRows->SetSql(OutputSql(limit), OutputParameters());
    FRows->Open();
    FillPreview(-1);
  }
  CloseRows();
}

void TRelationalStrategy::OpenRows() {
  Build();
  if (Table) {
    FRow = 0;
    FOpen = true;
    FCells.assign(FSubjectRows.Columns().size() + 1, std::string());
    ReadSubjectRow();
    return;
  }
  FRows->SetSql(OutputSql(), OutputParameters());
  FRows->Open();
}

void TRelationalStrategy::CloseRows() {
  FRows->Close();
  FOpen = false;
}
