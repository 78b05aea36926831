// N-Triples: one statement per line. Predicates are stored by their short
// names, a language tag extends the predicate ('label_en'), and a blank
// node that statements refer to is folded into each referring subject
// (TBlankNodeFolder). A reference to a blank node that the file never
// describes is written as an ordinary row once the file has been read to
// its end.
#pragma once

#include <vector>

#include "rdf/UBlankNodeFolder.h"
#include "rdf/ULineRdfLoader.h"

class TNtLoader : public TLineRdfLoader {
public:
  explicit TNtLoader(std::string fileName) : TLineRdfLoader(std::move(fileName), false) {}

protected:
  void ProcessStatement(const TStatement& statement) override;
  void InputEnded() override;
  void Restarted() override {
    FBlankNodes.Clear();
    FBlankNodesFullTold = false;
  }

private:
  // A row to write (or, for a reference to a blank node, to fold).
  struct TPendingRow {
    std::string Subject;
    std::string Predicate;
    const TRdfToken* Object;
  };

  // Writes the row, and the rows it leads to, whose subject and predicate
  // are final.
  void WriteStatement(const std::string& subject, std::string predicate, const TRdfToken& object);
  // Writes one row, or keeps it back or folds it; the values of a folded
  // blank node are queued in FPending.
  void WriteRow(std::string_view subject, std::string predicate, const TRdfToken& object);

  TBlankNodeFolder FBlankNodes;
  // The warning that the folder is full has been given.
  bool FBlankNodesFullTold = false;
  // Folding a node into a new referrer may fold further nodes into it: the
  // rows wait here, not on the stack.
  std::vector<TPendingRow> FPending;
  int FLine = 0; // where the statement being written is
  int FColumn = 0;
};
