// N-Triples loader.
#include "rdf/UNtLoader.h"

#include "rdf/UMemTable.h"
#include "rdf/URdfUtil.h"

namespace {
const char* const kBlankNodeQuery =
    "select subject,property from t_create_id where create_id=? order by rowid limit 1";
} // namespace

TNtLoader::TNtLoader(std::string fileName) : TLineRdfLoader(std::move(fileName), "UTF-8") {
  FBlankNodeTable =
      std::make_unique<TMemTable>(FBlankNodeDatabase, "t_create_id",
                                  std::vector<std::string>{"subject", "property", "create_id"});
  FBlankNodeDatabase.Execute("create index t_create_id_label on t_create_id (create_id)");
}

TNtLoader::~TNtLoader() = default;

void TNtLoader::ProcessLine(std::string_view line) {
  SplitTerms(line);
  std::string subject = Term(0).Written();
  std::string predicate = GetShortName(Term(1).Written());
  if (subject.starts_with("_:")) {
    std::string referrer;
    std::string property;
    if (FindBlankNodeReference(subject, referrer, property)) {
      subject = referrer;
      predicate = property;
    }
  }

  const TRdfToken& objectToken = Term(2);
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
  FBlankNodeQuery.SetSql(kBlankNodeQuery, {label});
  FBlankNodeQuery.Open();
  if (FBlankNodeQuery.Eof())
    return false;
  subject = FBlankNodeQuery.Field(0);
  property = FBlankNodeQuery.Field(1);
  return true;
}

void TNtLoader::RecordBlankNodeReference(const std::string& subject, const std::string& property,
                                         const std::string& label) {
  FBlankNodeTable->Append({subject, property, label});
}
