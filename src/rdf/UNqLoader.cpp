// N-Quads loader.
#include "rdf/UNqLoader.h"

#include "rdf/URdfUtil.h"

void TNqLoader::ProcessStatement(const TStatement& statement) {
  const std::string& predicate = statement.Predicate->Text;
  const TObjectTerm object = ObjectTerm(*statement.Object);
  std::string quoted; // a plain literal is kept as written
  // A plain literal is put in quotation marks: the value abc is written as "abc". Only a plain
  // object of a predicate whose short name is type is added as a type; an absent graph is written
  // as empty.
  if (object.IsPlain && object.IsLiteral) {
    quoted.reserve(object.Value.size() + 2);
    quoted.append(1, '"').append(object.Value).append(1, '"');
  }
  const std::string_view value = quoted.empty() ? object.Value : quoted;
  if (object.IsPlain && GetShortName(predicate) == "type")
    AddType(std::string(value));
  AddTriple(statement.Subject->Text, predicate, value,
            statement.Graph ? std::string_view(statement.Graph->Text) : std::string_view(),
            object.Datatype);
}
