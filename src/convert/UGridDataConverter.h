// The converter of every conversion: moves the records of a convert item's
// reader into its writer column by column, counting and reporting failed
// records and copying them into the rejected-row file.
#pragma once

#include <deque>
#include <vector>

#include "convert/UIterativeConverter.h"

namespace kestrel {
class EDataWriterFailure;
}
using kestrel::EDataWriterFailure;
class TBadFileCreator;
class TConvertItem;
class TDataReader;
class TDataWriter;

class TGridDataConverter : public TIterativeConverter {
public:
  // The item to convert (not owned), set before Execute.
  void SetConvertItem(TConvertItem* item) { FConvertItem = item; }
  TConvertItem* ConvertItem() const { return FConvertItem; }
  // The destination stores all or nothing, and this item did not end with
  // the source: nothing of the work was stored, of this item nor of the
  // items before it that shared the destination. The item's written rows
  // count as not stored.
  bool Discarded() const { return FDiscarded; }

protected:
  void Init() override;
  void StartConvert() override;
  void EndConvert() override;
  void Done() override;
  bool HasNext() override;
  void Next() override;
  void ConvertOneRecord() override;
  bool IsTotalUnknown() override;
  void CalcTotalRows() override;
  int GetRecordIndex() override;

private:
  void ReportReadError(const std::exception& error);
  void ReportSetValueError(const std::exception& error, int column, std::string_view value);
  void ReportWriteError(const std::exception& error);
  // Counts, records and announces one failed record.
  void ReportRecordError(const std::string& text, const std::exception& error);
  // A failure outside a record.
  void ReportException(const std::string& message);
  bool IsSharedDest() const;
  // The writer's part of the item is over: a shared destination before its
  // last item is flushed, any other writer ends its work.
  void EndWriterPart();
  // Counts the records whose rows the destination lost, names them in the
  // log and copies them into the rejected-row file.
  void NoteLostRows(const EDataWriterFailure& failure);
  void CopyToBadFile(const std::vector<int>& records);
  // Drops the work of an all-or-nothing destination: the item's written
  // rows count as not stored.
  void DiscardWriterWork();
  // Names the rejected-row file when rows went into it.
  void NoteBadFile();

  TConvertItem* FConvertItem = nullptr;
  int FColumnCount = 0;
  TDataReader* FDataReader = nullptr;
  TDataWriter* FDataWriter = nullptr;
  TBadFileCreator* FBadFileCreator = nullptr;
  // The records written since the destination last stored its rows (the
  // most recent ones, a bounded number), and all records written this run.
  std::deque<int> FUnstoredRecords;
  // Holds a value the reader keeps no text of its own for.
  std::string FValueBuffer;
  int FWrittenCount = 0;
  bool FWriterPartEnded = false;
  bool FDiscarded = false;
};
