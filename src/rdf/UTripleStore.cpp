// Triple store of a file.
#include "rdf/UTripleStore.h"

#include "rdf/UMemTable.h"
#include "rdf/URdfLoader.h"
#include "rdf/URelationalStrategy.h"
#include "rdf/USPOStrategy.h"

TTripleStore::TTripleStore(TDatabasePlace place, const TLists& lists)
    : FSPOStrategy(std::make_unique<TSPOStrategy>(lists, FTriples)) {
  if (place == TDatabasePlace::Memory) {
    FRelationalStrategy = std::make_unique<TRelationalStrategy>(lists, FTriples);
    return;
  }
  // A database in a file holds the triples itself: there is nothing to copy.
  FDatabase = std::make_unique<TMemDatabase>(place);
  FTable = std::make_unique<TMemTable>(
      *FDatabase, "t_spo",
      std::vector<std::string>(std::begin(kTripleColumnNames), std::end(kTripleColumnNames)));
  FRelationalStrategy = std::make_unique<TRelationalStrategy>(lists, *FTable);
}

TTripleStore::~TTripleStore() = default;

void TTripleStore::AppendTriples(const TTripleTable& rows) {
  for (size_t i = 0; i < rows.RowCount(); ++i) {
    const TTripleTable::TRow row = rows.Row(i);
    FTable->Append({row[0], row[1], row[2], row[3], row[4]});
  }
}
