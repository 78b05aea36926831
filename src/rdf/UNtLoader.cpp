// N-Triples loader.
#include "rdf/UNtLoader.h"

#include "rdf/URdfUtil.h"

namespace {

bool IsBlankNodeLabel(std::string_view text) {
  return text.starts_with("_:");
}

} // namespace

void TNtLoader::ProcessStatement(const TStatement& statement) {
  const std::string& subject = statement.Subject->Text;
  if (IsBlankNodeLabel(subject)) {
    // A blank node's values become values of each property that referred to it.
    // Writing a reference cannot add to this node's: it is described now.
    const auto& references = FBlankNodes.Describe(subject);
    for (const auto& reference : references)
      WriteStatement(reference.Subject, reference.Property, *statement.Object);
    if (!references.empty())
      return;
  }
  WriteStatement(subject, GetShortName(statement.Predicate->Text), *statement.Object);
}

void TNtLoader::WriteStatement(const std::string& subject, std::string predicate,
                               const TRdfToken& object) {
  const TObjectTerm term = ObjectTerm(object);
  if (!term.Lang.empty())
    predicate.append("_").append(term.Lang);
  else if (term.IsPlain && predicate == "type")
    AddType(std::string(term.Value));
  const bool blankObject = object.Kind == TRdfTokenKind::Word && IsBlankNodeLabel(term.Value);
  if (blankObject && !IsBlankNodeLabel(subject) &&
      FBlankNodes.Refer(subject, predicate, std::string(term.Value)))
    return;
  AddTriple(subject, predicate, term.Value, "", term.Datatype);
}

void TNtLoader::InputEnded() {
  // Referred to but never described: the reference is all there is.
  for (const auto& reference : FBlankNodes.Undescribed())
    AddTriple(reference.Subject, reference.Property, reference.Label, "", "");
}
