// The triples of one file and the data modes over them: the rows its
// loader fills (t_spo), an SQLite database with t_spo for a large file
// read whole, and the S-P-O and relational strategies. The lists the strategies fill
// belong to the file structure, which may hold two stores: one for the
// batches of its loader, and one for a large file read whole into a
// database in a temporary file.
#pragma once

#include <memory>

#include "rdf/UMemDatabase.h"
#include "rdf/URdfDataModeStrategy.h"
#include "rdf/UTripleTable.h"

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

  // In memory, both modes read the loader's rows; in a temporary file, the
  // relational mode queries the rows appended by AppendTriples.
  TTripleStore(TDatabasePlace place, const TLists& lists);
  ~TTripleStore();
  TTripleStore(const TTripleStore&) = delete;
  TTripleStore& operator=(const TTripleStore&) = delete;

  TMemDatabase& Database() { return FDatabase; }
  // The rows a loader fills.
  TTripleTable& Triples() { return FTriples; }
  TSPOStrategy& SPO() const { return *FSPOStrategy; }
  TRelationalStrategy& Relational() const { return *FRelationalStrategy; }

  // Appends the rows to the database's t_spo.
  void AppendTriples(const TTripleTable& rows);

private:
  TTripleTable FTriples;
  TMemDatabase FDatabase;
  std::unique_ptr<TMemTable> FTable; // t_spo in the database
  std::unique_ptr<TSPOStrategy> FSPOStrategy;
  std::unique_ptr<TRelationalStrategy> FRelationalStrategy;
};
