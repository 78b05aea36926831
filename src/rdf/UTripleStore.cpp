// Triple store of a file.
#include "rdf/UTripleStore.h"

#include "rdf/UMemQuery.h"
#include "rdf/UMemTable.h"
#include "rdf/URdfLoader.h"
#include "rdf/URelationalStrategy.h"
#include "rdf/USPOStrategy.h"

TTripleStore::TTripleStore(TDatabasePlace place, const TLists& lists)
    : FDatabase(place),
      FTable(std::make_unique<TMemTable>(
          FDatabase, "t_spo",
          std::vector<std::string>(std::begin(kTripleColumnNames), std::end(kTripleColumnNames)))),
      FRowQuery(std::make_unique<TMemQuery>(FDatabase)),
      FSPOStrategy(std::make_unique<TSPOStrategy>()),
      FRelationalStrategy(std::make_unique<TRelationalStrategy>(*FTable)) {
  for (TRdfDataModeStrategy* strategy :
       {static_cast<TRdfDataModeStrategy*>(FSPOStrategy.get()),
        static_cast<TRdfDataModeStrategy*>(FRelationalStrategy.get())}) {
    strategy->Types = lists.Types;
    strategy->FieldNames = lists.FieldNames;
    strategy->FieldTypes = lists.FieldTypes;
    strategy->PreviewRows = lists.PreviewRows;
    strategy->Table = FTable.get();
    strategy->RowQuery = FRowQuery.get();
  }
}

TTripleStore::~TTripleStore() = default;

void TTripleStore::AppendTriples(TTripleStore& other) {
  TMemQuery rows(other.FDatabase);
  rows.SetSql("select subject,predicate,object,graph_name,object_datatype from t_spo");
  for (rows.Open(); !rows.Eof(); rows.Next())
    FTable->Append({rows.Field(0), rows.Field(1), rows.Field(2), rows.Field(3), rows.Field(4)});
}
