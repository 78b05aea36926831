// N-Triples loader.
#include "rdf/UNtLoader.h"

#include <sqlite3.h>

#include "platform/Exception.h"
#include "rdf/UMemTable.h"
#include "rdf/URdfUtil.h"

namespace {
const char* const kBlankNodeQuery =
    "select subject,property from t_create_id where create_id=? order by rowid limit 1";

std::string ColumnText(sqlite3_stmt* statement, int index) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, index)))
              : std::string();
}
} // namespace

TNtLoader::TNtLoader(std::string fileName) : TLineRdfLoader(std::move(fileName), "UTF-8") {
  FBlankNodeTable =
      std::make_unique<TMemTable>(FBlankNodeDatabase, "t_create_id",
                                  std::vector<std::string>{"subject", "property", "create_id"});
  FBlankNodeDatabase.Execute("create index t_create_id_label on t_create_id (create_id)");
  if (sqlite3_prepare_v3(FBlankNodeDatabase.Handle(), kBlankNodeQuery, -1,
                         SQLITE_PREPARE_PERSISTENT, &FBlankNodeQuery, nullptr) != SQLITE_OK)
    throw Exception(FBlankNodeDatabase.ErrorText(kBlankNodeQuery));
}

TNtLoader::~TNtLoader() {
  sqlite3_finalize(FBlankNodeQuery);
}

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
  sqlite3_bind_text(FBlankNodeQuery, 1, label.data(), static_cast<int>(label.size()),
                    SQLITE_STATIC);
  const int rc = sqlite3_step(FBlankNodeQuery);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    const std::string message = FBlankNodeDatabase.ErrorText(kBlankNodeQuery);
    sqlite3_reset(FBlankNodeQuery);
    throw Exception(message);
  }
  const bool found = rc == SQLITE_ROW;
  if (found) {
    subject = ColumnText(FBlankNodeQuery, 0);
    property = ColumnText(FBlankNodeQuery, 1);
  }
  sqlite3_reset(FBlankNodeQuery);
  return found;
}

void TNtLoader::RecordBlankNodeReference(const std::string& subject, const std::string& property,
                                         const std::string& label) {
  FBlankNodeTable->Append({subject, property, label});
}
