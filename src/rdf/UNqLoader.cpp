// N-Quads loader.
#include "rdf/UNqLoader.h"

#include "rdf/URdfUtil.h"

void TNqLoader::ProcessLine(std::string_view line) {
  SplitTerms(line);
  const std::string subject = Term(0).Written();
  const std::string predicate = Term(1).Written();
  TObjectTerm object = ObjectTerm(Term(2));
  if (object.IsPlain) {
    if (object.IsLiteral)
      object.Value = "\"" + object.Value + "\""; // a plain literal is kept as written
    if (GetShortName(predicate) == "type")
      AddType(StripAngleBrackets(object.Value));
  }
  AddTriple(subject, predicate, object.Value, Term(3).Written(), object.Datatype);
}
