// N-Triples loader.
#include "rdf/UNtLoader.h"

#include "rdf/UMemQuery.h"
#include "rdf/UMemTable.h"
#include "rdf/URdfUtil.h"

TNtLoader::TNtLoader(std::string fileName) : TLineRdfLoader(std::move(fileName), "UTF-8") {
  FBlankNodeTable =
      std::make_unique<TMemTable>(FBlankNodeDatabase, "t_create_id",
                                  std::vector<std::string>{"subject", "property", "create_id"});
  FBlankNodeDatabase.Execute("create index t_create_id_label on t_create_id (create_id)");
}

TNtLoader::~TNtLoader() = default;

void TNtLoader::ProcessLine(std::string_view line) {
  const std::vector<TRdfToken>& terms = Terms(line);
  static const TRdfToken kNone;
  const auto term = [&](size_t i) -> const TRdfToken& {
    return i < terms.size() ? terms[i] : kNone;
  };
  std::string subject = term(0).Written();
  std::string predicate = GetShortName(term(1).Written());
  if (subject.starts_with("_:")) {
    std::string referrer;
    std::string property;
    if (FindBlankNodeReference(subject, referrer, property)) {
      subject = referrer;
      predicate = property;
    }
  }

  const TRdfToken& objectToken = term(2);
  const TObjectTerm object = ObjectTerm(objectToken);
  if (!object.Lang.empty())
    predicate += "_" + object.Lang;
  else if (object.IsPlain && predicate == "type")
    AddType(StripAngleBrackets(object.Value));

  const bool blankObject =
      objectToken.Kind == TRdfTokenKind::Word && object.Value.starts_with("_:");
  if (blankObject && !subject.starts_with("_:")) {
    RecordBlankNodeReference(subject, predicate, object.Value);
    return;
  }
  AddTriple(subject, predicate, object.Value, "", object.Datatype);
}

bool TNtLoader::FindBlankNodeReference(const std::string& label, std::string& subject,
                                       std::string& property) {
  TMemQuery query(FBlankNodeDatabase);
  query.SetSql("select subject,property from t_create_id where create_id=? order by rowid limit 1",
               {label});
  query.Open();
  if (query.Eof())
    return false;
  subject = query.Field(0);
  property = query.Field(1);
  return true;
}

void TNtLoader::RecordBlankNodeReference(const std::string& subject, const std::string& property,
                                         const std::string& label) {
  FBlankNodeTable->Append({subject, property, label});
}
