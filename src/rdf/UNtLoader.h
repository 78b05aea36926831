// N-Triples: one statement per line. Predicates are stored by their short
// names, a language tag extends the predicate ('label_en'), and a blank
// node that statements refer to is folded into each referring subject. A
// reference to a blank node that the file never describes is written as
// an ordinary row once the file has been read to its end.
#pragma once

#include "rdf/UBlankNodeFolder.h"
#include "rdf/ULineRdfLoader.h"

class TNtLoader : public TLineRdfLoader {
public:
  explicit TNtLoader(std::string fileName) : TLineRdfLoader(std::move(fileName), false) {}

protected:
  void ProcessStatement(const TStatement& statement) override;
  void InputEnded() override;
  void Restarted() override { FBlankNodes.Clear(); }

private:
  // Writes (or, for a reference to a blank node, keeps back) one statement
  // whose subject and predicate are final.
  void WriteStatement(const std::string& subject, std::string predicate, const TRdfToken& object);

  TBlankNodeFolder FBlankNodes;
};
