// N-Quads loader.
#include "rdf/UNqLoader.h"

#include "rdf/URdfUtil.h"

void TNqLoader::ProcessStatement(const TStatement& statement) {
  const std::string& predicate = statement.Predicate->Text;
  TObjectTerm object = ObjectTerm(*statement.Object);
  if (object.IsPlain) {
    if (object.IsLiteral)
      object.Value = "\"" + object.Value + "\""; // a plain literal is kept as written
    if (GetShortName(predicate) == "type")
      AddType(object.Value);
  }
  AddTriple(statement.Subject->Text, predicate, object.Value,
            statement.Graph ? statement.Graph->Text : std::string(), object.Datatype);
}
