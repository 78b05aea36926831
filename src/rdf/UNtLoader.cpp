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
  // The object's place is kept for the warnings WriteRow raises, for this row and for any pending
  // rows written after it.
  FLine = statement.Object->Line;
  FColumn = statement.Object->Column;
  if (IsBlankNodeLabel(subject)) {
    // A blank node's values become values of each property that referred to it.
    const TBlankNodeFolder::TDescription description =
        FBlankNodes.Describe(subject, *statement.Object);
    if (description.References) {
      // Writing may add references to this node (they get its values as
      // they are added): the ones so far, by position.
      const auto& references = *description.References;
      // Each reference is copied out before it is written, since writing may add to the list.
      for (size_t i = 0, count = references.size(); i < count; ++i) {
        const TBlankNodeFolder::TReference reference = references[i];
        WriteStatement(reference.Subject, reference.Property, *statement.Object);
      }
    }
    // A node the folder does not keep on rows of its own ends here; otherwise its statement is
    // also written under its label.
    if (!description.OwnRow)
      return;
  }
  // Predicates are written by their short name.
  WriteStatement(subject, GetShortName(statement.Predicate->Text), *statement.Object);
}

void TNtLoader::WriteStatement(const std::string& subject, std::string predicate,
                               const TRdfToken& object) {
  WriteRow(subject, std::move(predicate), object);
  if (FPending.empty())
    return;
  // Indexing against the current size lets rows queued by these very writes be written in the same
  // pass.
  for (size_t i = 0; i < FPending.size(); ++i) {
    TPendingRow row = std::move(FPending[i]); // the list may grow
    WriteRow(row.Subject, std::move(row.Predicate), *row.Object);
  }
  FPending.clear();
  // The rows are written: the folded values they used go.
  FBlankNodes.EndStatement();
}

void TNtLoader::WriteRow(std::string_view subject, std::string predicate,
                         const TRdfToken& object) {
  const TObjectTerm term = ObjectTerm(object);
  // A language tag becomes part of the predicate: label with the tag en is written as label_en,
  // and such a literal is never taken as a type.
  if (!term.Lang.empty())
    predicate.append("_").append(term.Lang);
  else if (term.IsPlain && predicate == "type")
    AddType(std::string(term.Value));
  const bool blankObject = object.Kind == TRdfTokenKind::Word && IsBlankNodeLabel(term.Value);
  // A blank-node object that names the subject itself is written as it stands.
  if (blankObject && term.Value != subject) {
    switch (FBlankNodes.Refer(subject, predicate, term.Value)) {
    // Waits writes nothing now; Folded queues the node's held values as rows of this subject and
    // predicate, which WriteStatement writes; the other outcomes write the label as the value.
    case TBlankNodeFolder::TReferral::Waits:
      return;
    case TBlankNodeFolder::TReferral::Folded:
      for (const TRdfToken* value : FBlankNodes.Values())
        FPending.push_back({std::string(subject), predicate, value});
      return;
    case TBlankNodeFolder::TReferral::Incomplete:
      Warn(FLine, FColumn,
           "the blank node '" + std::string(term.Value) +
               "' is referred to again after more of its values were read than are held: the "
               "reference names its label, which keeps rows of its own from here on");
      break;
    case TBlankNodeFolder::TReferral::Untracked:
      // The flag keeps this warning from repeating for each later node.
      if (!FBlankNodesFullTold) {
        FBlankNodesFullTold = true;
        Warn(FLine, FColumn,
             "more blank nodes than can be held to fold: from here on, a blank node met for "
             "the first time keeps rows of its own and references name its label");
      }
      break;
    case TBlankNodeFolder::TReferral::Linked:
      break;
    }
  }
  AddTriple(subject, predicate, term.Value, "", term.Datatype);
}

// Each reference left gets one row naming the label, with no graph and no datatype.
void TNtLoader::InputEnded() {
  // Referred to but never described: the reference is all there is.
  for (const auto& reference : FBlankNodes.Undescribed())
    AddTriple(reference.Subject, reference.Property, reference.Label, "", "");
}
