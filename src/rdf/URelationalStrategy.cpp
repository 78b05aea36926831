// Relational data mode.
#include "rdf/URelationalStrategy.h"

#include "platform/Text.h"
#include "rdf/UMemQuery.h"
#include "rdf/UMemTable.h"
#include "rdf/URdfLoader.h"
#include "rdf/URdfUtil.h"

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

TRelationalStrategy::TRelationalStrategy(TMemTable& triples) {
  TMemDatabase& database = triples.Database();
  FGroupTable = std::make_unique<TMemTable>(
      database, "t_group",
      std::vector<std::string>(std::begin(kTripleColumnNames), std::end(kTripleColumnNames)));
  database.Execute("create index t_group_subject on t_group (subject, predicate)");
  database.Execute("drop table if exists t_subject");
  database.Execute("create table t_subject (ord integer primary key, subject text)");
}

TRelationalStrategy::~TRelationalStrategy() = default;

void TRelationalStrategy::PrepareFields() {
  FieldNames->Clear();
  FieldTypes->Clear();
  FColumns.clear();
  FieldNames->Add("subject");
  FieldTypes->SetValue("subject", "string");
  RowQuery->Close();
  if (TypeFilter.empty())
    RowQuery->SetSql("select distinct predicate, object_datatype from t_spo");
  else
    RowQuery->SetSql("select distinct predicate, object_datatype from t_spo where subject in "
                     "(select subject from t_spo where object=?)",
                     {TypeFilter});
  RowQuery->Open();
  while (!RowQuery->Eof()) {
    const std::string predicate = RowQuery->Field(0);
    const std::string datatype = RowQuery->Field(1);
    FieldNames->Add(predicate);
    FieldTypes->SetValue(predicate, datatype.empty() ? "string" : datatype);
    FColumns.emplace_back(predicate, datatype);
    RowQuery->Next();
  }
  RowQuery->Close();
}

int TRelationalStrategy::GetRowCount() {
  RowQuery->Close();
  if (TypeFilter.empty())
    return QueryInteger(Table->Database(), "select count(distinct subject) from t_spo");
  return QueryInteger(Table->Database(), "select count(distinct subject) from t_spo where object=?",
                      {TypeFilter});
}

void TRelationalStrategy::BuildGroupTable() {
  TMemDatabase& database = Table->Database();
  FGroupTable->Empty();
  database.Execute("insert into t_group select subject,predicate,group_concat(object),graph_name,"
                   "object_datatype from t_spo group by subject,predicate,graph_name,"
                   "object_datatype");
}

void TRelationalStrategy::BuildSubjectTable() {
  TMemDatabase& database = Table->Database();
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
  RowQuery->Close();
  BuildGroupTable();
  BuildSubjectTable();
}

void TRelationalStrategy::LoadPreview(int limit) {
  Build();
  FillPreview(OutputSql(limit), OutputParameters());
  CloseRows();
}

void TRelationalStrategy::OpenRows() {
  Build();
  RowQuery->SetSql(OutputSql(), OutputParameters());
  RowQuery->Open();
}

void TRelationalStrategy::CloseRows() {
  RowQuery->Close();
}
