// N-Triples blank-node folding.
#include "rdf/UBlankNodeFolder.h"

#include "rdf/UMemTable.h"

TBlankNodeFolder::TBlankNodeFolder()
    : FReferences(std::make_unique<TMemTable>(
          FDatabase, "t_create_id", std::vector<std::string>{"subject", "property", "create_id"})) {
  FDatabase.Execute("create index t_create_id_label on t_create_id (create_id)");
  FDatabase.Execute("create table t_described (create_id text primary key)");
  FFindReferences.SetSql(
      "select subject,property,create_id from t_create_id where create_id=? order by rowid");
  FMarkDescribed.SetSql("insert or ignore into t_described values (?)");
  FIsDescribed.SetSql("select 1 from t_described where create_id=?");
}

TBlankNodeFolder::~TBlankNodeFolder() = default;

std::vector<TBlankNodeFolder::TReference> TBlankNodeFolder::ReadReferences(TMemQuery& query) {
  std::vector<TReference> references;
  for (query.Open(); !query.Eof(); query.Next())
    references.push_back({query.Field(0), query.Field(1), query.Field(2)});
  query.Close();
  return references;
}

std::vector<TBlankNodeFolder::TReference> TBlankNodeFolder::Describe(const std::string& label) {
  FMarkDescribed.SetSql(FMarkDescribed.Sql(), {label});
  FMarkDescribed.Open();
  FMarkDescribed.Close();
  FFindReferences.SetSql(FFindReferences.Sql(), {label});
  return ReadReferences(FFindReferences);
}

bool TBlankNodeFolder::Refer(const std::string& subject, const std::string& property,
                             const std::string& label) {
  FIsDescribed.SetSql(FIsDescribed.Sql(), {label});
  FIsDescribed.Open();
  const bool described = !FIsDescribed.Eof();
  FIsDescribed.Close();
  if (described)
    return false;
  FReferences->Append({subject, property, label});
  return true;
}

std::vector<TBlankNodeFolder::TReference> TBlankNodeFolder::Undescribed() {
  TMemQuery query(FDatabase);
  query.SetSql("select subject,property,create_id from t_create_id where create_id not in "
               "(select create_id from t_described) order by rowid");
  return ReadReferences(query);
}

void TBlankNodeFolder::Clear() {
  FReferences->Empty();
  FDatabase.Execute("delete from t_described");
}
