// The row source of an RDF file: rows come from the file's cached
// structure, in the chosen data mode (and type filter). Record 1 is the
// first output row.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rdf/UFileReader.h"

class TRdfFileStruct;

class TRdfReader : public TFileReader {
public:
  TRdfReader();

  void Open() override;
  void Close() override;
  // Beyond the row count of a file that is not streamed raises
  // "Index out range. Index: " N ", Total: " count.
  void GotoIndex(int index) override;
  bool HasNext() override;
  void Next() override;
  int GetTotalRows() override { return FRowCount; }
  bool IsTotalEstimated() override;
  std::string_view GetRawValue(int index) override;
  // The warnings of the file read (see TRdfFileStruct::WarningCount).
  int GetWarningCount() override;

  // "S-P-O" or "Relational".
  std::string DataMode = "S-P-O";
  // The type whose subjects alone the relational mode reads.
  std::string TypeFilter;
  // The syntax ("turtle", "ntriples", …) whatever the extension; empty
  // takes the extension's.
  std::string Format;
  // The S-P-O mode ends each row with the object's datatype.
  bool KeepDatatype = false;

  TRdfFileStruct* FileStruct() const { return FFileStruct.get(); }

private:
  int FRowCount = 0;
  // Shared with the cache and with any preview of the same file.
  std::shared_ptr<TRdfFileStruct> FFileStruct;
};
