// N-Quads loader.
#include "rdf/UNqLoader.h"

#include "rdf/URdfUtil.h"

void TNqLoader::ProcessLine(std::string_view line) {
  const std::vector<TRdfToken>& terms = Terms(line);
  static const TRdfToken kNone;
  const auto term = [&](size_t i) -> const TRdfToken& {
    return i < terms.size() ? terms[i] : kNone;
  };
  const std::string subject = term(0).Written();
  const std::string predicate = term(1).Written();
  TObjectTerm object = ObjectTerm(term(2));
  if (object.IsPlain) {
    if (object.IsLiteral)
      object.Value = "\"" + object.Value + "\""; // a plain literal is kept as written
    if (GetShortName(predicate) == "type")
      AddType(StripAngleBrackets(object.Value));
  }
  AddTriple(subject, predicate, object.Value, term(3).Written(), object.Datatype);
}
