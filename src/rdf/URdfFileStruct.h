// One loaded RDF file: the loader chosen by its format, the triple table,
// both data modes, and the paging through output rows. A file of at most
// 20 MiB is loaded whole, in memory; a larger one holds one batch at a time
// and, in the S-P-O mode, is walked batch by batch. In the relational mode
// a larger file is read whole, batch by batch, through a pivot in spill
// files of the temporary folder (TRelationalPivot), with bounded memory,
// once for a type filter: a run that opens the rows twice (for their
// structure, then for the conversion) reads the file once. The spill files
// go when the mode or the file changes, with the structure, and with the
// process whatever ends it.
//
// While the rows of a streamed file are read, the next batch is loaded on
// a thread of its own (TBatchReadAhead); everything the rows, the lists and
// the log show stays as it is when the batches are loaded in turn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rdf/URdfDataModeStrategy.h"

class TBatchReadAhead;
class TRdfLoader;
class TRelationalStrategy;
class TTripleStore;

class TRdfFileStruct : public TObject {
public:
  static constexpr int64_t kSmallFileLimit = 20'971'520;

  TRdfFileStruct();
  ~TRdfFileStruct() override;

  // Describes the file in the log, picks the loader by the format and
  // loads the first batch (the whole file when it is small). The format is
  // the extension's unless one is given; a format without a loader raises
  // "Not supported RDF format" with the format or the extension.
  void LoadFile(const std::string& fileName, const std::string& format = {});

  // "Relational" (any case) selects the relational mode; anything else,
  // empty included, the S-P-O mode.
  void SetDataMode(const std::string& mode);
  // Whether the S-P-O mode, set next, ends each row with object_datatype.
  void SetKeepDatatype(bool keep) { FKeepDatatype = keep; }
  // The type of the relational mode; prepares its columns and names.
  void SetTypeFilter(const std::string& type);
  void BuildDisplayNames();

  // The S-P-O mode over a file too large to load whole.
  bool IsStreamed() const;
  // The loader's estimate when streamed, else the mode's count.
  int GetRowCount();
  void LoadPreview(int limit);
  void OpenRows();
  // The reading of the rows starts again with MoveTo.
  void CloseRows();
  // Stands on the output row skip rows after the first (of the file).
  void MoveTo(int skip);
  bool HasMoreRows();
  // The next output row; crosses into the next batch when one is used up.
  void NextRow();
  void ReadCurrentRow(std::vector<std::string>& values) const;
  // One value of the current row, valid until the rows move on; empty past
  // the end of the row or the rows.
  std::string_view CurrentValue(int index) const;

  const std::string& DataMode() const { return FDataMode; }
  const std::string& TypeFilter() const { return FTypeFilter; }
  const std::string& Format() const { return FFormat; }
  const std::string& FileName() const { return FFileName; }
  bool SmallFile() const { return FSmallFile; }
  const TNameValueList& Prefixes() const { return FPrefixes; }
  const THashedStringList& Types() const { return FTypes; }
  const THashedStringList& FieldNames() const { return FFieldNames; }
  const THashedStringList& DisplayNames() const { return FDisplayNames; }
  const TNameValueList& FieldTypes() const { return FFieldTypes; }
  const TPreviewRows& PreviewRows() const { return FPreviewRows; }
  TRdfLoader& Loader() const { return *FLoader; }
  // Statements of the file its loader skipped, repaired or cut short: kept
  // with the cached file, so that a preview and a run of it agree.
  int WarningCount() const;
  // The first warnings of the loading, each as "line L, column C: reason".
  std::vector<std::string> FirstWarnings() const;
  // The warning lines the loading logged, as they were logged.
  std::vector<std::string> LoggedWarnings() const;

private:
  // Loads the next batch that has rows and re-runs the query; false when
  // the input is used up.
  bool NextBatch();
  // Whether the loader has input after its current batch.
  bool HasMoreBatches();
  // The loader's next batch into the triple table.
  void LoadNextBatch();
  // Drops the batch loaded ahead, if any: the loader then stands past the
  // rows read, and is read again from its start by MoveTo.
  void StopReadAhead();
  // The strategy of the data mode; the relational mode of a large file
  // reads the file whole again when its rows were let go.
  TRdfDataModeStrategy& Strategy();
  // The output rows of the data mode.
  TRdfDataModeStrategy& Rows() { return Strategy(); }
  // The relational strategy over the store the relational mode reads.
  TRelationalStrategy& Relational() const;
  void PrepareRelational();
  // The relational mode of a large file, over every batch of the file.
  void MakeLargeRelational();

  std::string FFileName;
  std::string FDataMode = "S-P-O";
  bool FRelational = false; // the data mode is "Relational": asked for every row
  std::string FTypeFilter;
  std::unique_ptr<TTripleStore> FBatchStore;
  std::unique_ptr<TRelationalStrategy> FLargeRelational;
  std::unique_ptr<TRdfLoader> FLoader;
  TRdfDataModeStrategy* FStrategy = nullptr; // null: to be made again
  std::string FFormat;
  TNameValueList FPrefixes;
  THashedStringList FTypes;
  THashedStringList FFieldNames;
  THashedStringList FDisplayNames;
  TNameValueList FFieldTypes;
  TPreviewRows FPreviewRows;
  bool FSmallFile = true;
  bool FKeepDatatype = false;
  // The loader stands at its first batch, as Load or Reload left it: going
  // back to the first row needs no new reading of the file.
  bool FAtFirstBatch = false;
  // Last: it stops loading before the loader and the lists it fills go.
  std::unique_ptr<TBatchReadAhead> FAhead;
};

// The relational mode is chosen by this name, without regard to case.
bool IsRelationalMode(const std::string& mode);

// The loader of a format ("turtle", "ntriples", …); "Not supported RDF
// format" for one without a loader.
std::unique_ptr<TRdfLoader> NewRdfLoader(const std::string& format, const std::string& fileName);
