// Triple store of a file.
#include "rdf/UTripleStore.h"

#include "rdf/URelationalStrategy.h"
#include "rdf/USPOStrategy.h"

// FTriples is declared before both strategies, so it is constructed before they receive it; both
// read the same table.
TTripleStore::TTripleStore(const TLists& lists)
    : FSPOStrategy(std::make_unique<TSPOStrategy>(lists, FTriples)),
      FRelationalStrategy(std::make_unique<TRelationalStrategy>(lists, FTriples)) {}

TTripleStore::~TTripleStore() = default;
