// Triple store of a file.
#include "rdf/UTripleStore.h"

#include "rdf/UMemTable.h"
#include "rdf/URdfLoader.h"
#include "rdf/URelationalStrategy.h"
#include "rdf/USPOStrategy.h"

TTripleStore::TTripleStore(TDatabasePlace place, const TLists& lists)
    : FDatabase(place),
      FTable(std::make_unique<TMemTable>(
          FDatabase, "t_spo",
          std::vector<std::string>(std::begin(kTripleColumnNames), std::end(kTripleColumnNames)))),
      FSPOStrategy(std::make_unique<TSPOStrategy>()),
      FRelationalStrategy(std::make_unique<TRelationalStrategy>(*FTable)) {
  for (TRdfDataModeStrategy* strategy :
       {static_cast<TRdfDataModeStrategy*>(FSPOStrategy.get()),
        static_cast<TRdfDataModeStrategy*>(FRelationalStrategy.get())}) {
    strategy->Types = lists.Types;
    strategy->FieldNames = lists.FieldNames;
    strategy->FieldTypes = lists.FieldTypes;
    strategy->PreviewRows = lists.PreviewRows;
    strategy->Table = &FTriples;
  }
  // A database in a file holds the triples itself: there is nothing to copy.
  if (place == TDatabasePlace::TemporaryFile)
    FRelationalStrategy->Table = nullptr;
}

TTripleStore::~TTripleStore() = default;

void TTripleStore::AppendTriples(const TTripleTable& rows) {
  for (size_t i = 0; i < rows.RowCount(); ++i) {
    const TTripleTable::TRow row = rows.Row(i);
    FTable->Append({row[0], row[1], row[2], row[3], row[4]});
  }
}
