// The triples of one file and the data modes over them: the rows its
// loader fills (t_spo), and the S-P-O and relational strategies over them.
// The lists the strategies fill belong to the file structure.
#pragma once

#include <memory>

#include "rdf/URdfDataModeStrategy.h"
#include "rdf/UTripleTable.h"

class TRelationalStrategy;
class TSPOStrategy;

class TTripleStore {
public:
  // What the strategies fill (not owned).
  using TLists = TRdfDataModeStrategy::TLists;

  explicit TTripleStore(const TLists& lists);
  ~TTripleStore();
  TTripleStore(const TTripleStore&) = delete;
  TTripleStore& operator=(const TTripleStore&) = delete;

  // The rows a loader fills.
  TTripleTable& Triples() { return FTriples; }
  TSPOStrategy& SPO() const { return *FSPOStrategy; }
  TRelationalStrategy& Relational() const { return *FRelationalStrategy; }

private:
  TTripleTable FTriples;
  std::unique_ptr<TSPOStrategy> FSPOStrategy;
  std::unique_ptr<TRelationalStrategy> FRelationalStrategy;
};
