// N-Triples: one statement per line. Predicates are stored by their short
// names, a language tag extends the predicate ('label_en'), and a blank
// node that a statement refers to is folded into the referring subject.
#pragma once

#include <memory>

#include "rdf/ULineRdfLoader.h"
#include "rdf/UMemDatabase.h"
#include "rdf/UMemQuery.h"

class TMemTable;

class TNtLoader : public TLineRdfLoader {
public:
  explicit TNtLoader(std::string fileName);
  ~TNtLoader() override;

protected:
  void ProcessLine(std::string_view line) override;

private:
  // The subject and property that referred to a blank node, if any did.
  bool FindBlankNodeReference(const std::string& label, std::string& subject,
                              std::string& property);
  void RecordBlankNodeReference(const std::string& subject, const std::string& property,
                                const std::string& label);

  // t_create_id: blank node label → the subject and property that referred to it.
  TMemDatabase FBlankNodeDatabase;
  std::unique_ptr<TMemTable> FBlankNodeTable;
  TMemQuery FBlankNodeQuery{FBlankNodeDatabase};
};
