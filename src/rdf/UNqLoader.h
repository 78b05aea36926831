// N-Quads: one statement per line with an optional graph. Predicates keep
// their full IRIs, a plain literal keeps its quotation marks, and language
// tags go to object_datatype only.
#pragma once

#include "rdf/ULineRdfLoader.h"

class TNqLoader : public TLineRdfLoader {
public:
  explicit TNqLoader(std::string fileName) : TLineRdfLoader(std::move(fileName), true) {}

protected:
  void ProcessStatement(const TStatement& statement) override;
};
