// The triples of one file and the data modes over them: t_spo in a
// database of its own, the query that output rows are read with, and the
// S-P-O and relational strategies. The lists the strategies fill belong to
// the file structure, which may hold two stores: one for the batches of
// its loader, in memory, and one for a large file read whole, in a
// temporary file.
#pragma once

#include <memory>

#include "rdf/UMemDatabase.h"
#include "rdf/URdfDataModeStrategy.h"

class TMemQuery;
class TMemTable;
class TRelationalStrategy;
class TSPOStrategy;

class TTripleStore {
public:
  // What the strategies fill (not owned).
  struct TLists {
    THashedStringList* Types;
    THashedStringList* FieldNames;
    TNameValueList* FieldTypes;
    TPreviewRows* PreviewRows;
  };

  TTripleStore(TDatabasePlace place, const TLists& lists);
  ~TTripleStore();
  TTripleStore(const TTripleStore&) = delete;
  TTripleStore& operator=(const TTripleStore&) = delete;

  TMemDatabase& Database() { return FDatabase; }
  TDatabasePlace Place() const { return FDatabase.Place(); }
  TMemTable& Table() const { return *FTable; }
  TMemQuery& RowQuery() const { return *FRowQuery; }
  TSPOStrategy& SPO() const { return *FSPOStrategy; }
  TRelationalStrategy& Relational() const { return *FRelationalStrategy; }

  // Appends every row of the other store's t_spo to this one's.
  void AppendTriples(TTripleStore& other);

private:
  TMemDatabase FDatabase;
  std::unique_ptr<TMemTable> FTable;
  std::unique_ptr<TMemQuery> FRowQuery;
  std::unique_ptr<TSPOStrategy> FSPOStrategy;
  std::unique_ptr<TRelationalStrategy> FRelationalStrategy;
};
