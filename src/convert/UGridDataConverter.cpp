// Column-wise record transfer with error reports.
#include "convert/UGridDataConverter.h"

#include <algorithm>

#include "log/ULog.h"
#include "convert/UBadFileCreator.h"
#include "convert/UConvertItem.h"
#include "convert/UDataReader.h"
#include "convert/UDataWriter.h"
#include "convert/UDestOptions.h"
#include "platform/Exception.h"
#include "platform/Text.h"

namespace {

void Debug(const std::string& text) {
  TLog::Global().Debug(text);
}

// Errors of a record are written to the log only this many times a run.
constexpr int kLoggedRecordErrors = 5;
// Write failures are described in the debug log this many times a run.
constexpr int kDescribedWriteErrors = 20;
// Records remembered for a transaction that may be lost; a destination
// stores its rows far more often than this.
constexpr size_t kRememberedRecords = 100000;

} // namespace

// An item without destination options counts as unshared.
bool TGridDataConverter::IsSharedDest() const {
  return FConvertItem->DestOptions && FConvertItem->DestOptions->SharedDest;
}

// Pointers are cleared first, so a failure partway leaves nulls that Done checks before using the
// reader, writer or rejected-row file.
void TGridDataConverter::Init() {
  FUnstoredRecords.clear();
  FWrittenCount = 0;
  FWriterPartEnded = false;
  FDiscarded = false;
  FDataReader = nullptr;
  FDataWriter = nullptr;
  FBadFileCreator = nullptr;
  Debug("TGridDataConverter.Init ConvertItem.Prepare");
  // Prepare must come before the accessors below, which return the reader, writer and rejected-row
  // file of this item.
  FConvertItem->Prepare();
  Debug("TGridDataConverter.Init DataReader");
  FDataReader = &FConvertItem->DataReader();
  Debug("TGridDataConverter.Init DataWriter");
  FDataWriter = &FConvertItem->DataWriter();
  Debug("TGridDataConverter.Init BadFileCreator");
  FBadFileCreator = &FConvertItem->BadFileCreator();
  FMaxErrors = FConvertItem->GetMaxErrors();
  FStatus->SourceDesc = FDataReader->Desc();
  FStatus->DestDesc = FDataWriter->Desc();
  Debug("TGridDataConverter.SetupNeedDebugOnRecordLevel: -1");
  Debug("TGridDataConverter.Init DataReader.Open");
  FDataReader->Open();
  Debug("TGridDataConverter.Init ConvertItem.DoAfterDataReaderOpen");
  FConvertItem->DoAfterDataReaderOpen();
  Debug("TGridDataConverter.Init BadFileCreator.StartCreate");
  FBadFileCreator->StartCreate();
  // The column count is read only after Open.
  FColumnCount = FDataReader->GetColumnCount();
}

void TGridDataConverter::StartConvert() {
  TIterativeConverter::StartConvert();
  try {
    // A shared destination is started by the first item that gets here.
    if (!IsSharedDest() || !FConvertItem->WriterWorking()) {
      Debug("TGridDataConverter.StartConvert DataWriter.BeforeWork");
      FConvertItem->BeginWriterWork();
    }
    Debug("TGridDataConverter.StartConvert DataReader.GotoIndex");
    // A reader with an exact, nonempty total is set to index 1 before the loop; an estimated total
    // or no rows leaves it where Open put it.
    if (!FDataReader->IsTotalEstimated() && FDataReader->GetTotalRows() > 0)
      FDataReader->GotoIndex(1);
    Debug("TGridDataConverter.StartConvert Done");
  } catch (const std::exception& error) {
    ReportException(error.what());
    // Recorded in the status and the log, then rethrown as Exception with the same text.
    throw Exception(error.what());
  }
}

void TGridDataConverter::EndWriterPart() {
  FWriterPartEnded = true;
  // Unshared writers, and the last item of a shared one, end the writer work; earlier items only
  // flush, so later items keep writing into the same work.
  if (!IsSharedDest() || FConvertItem->DestOptions->IsLastItem) {
    Debug("TGridDataConverter.EndConvert DataWriter.AfterWork");
    FConvertItem->EndWriterWork();
  } else {
    FDataWriter->Flush();
  }
  // After the end or flush, the remembered records are taken as stored.
  FUnstoredRecords.clear();
}

void TGridDataConverter::DiscardWriterWork() {
  FWriterPartEnded = true;
  FDiscarded = true;
  FUnstoredRecords.clear();
  try {
    // A failing discard is only logged, so EndConvert and Done still finish.
    FConvertItem->DiscardWriterWork();
  } catch (const std::exception& error) {
    // Whatever the database did, it committed nothing of the work.
    TLog::Global().Error(error.what());
  }
  // Every row this item wrote is gone, those a failure lost among them.
  FStatus->NotStoredCount = FWrittenCount;
  FStatus->ConvertedCount = 0;
}

void TGridDataConverter::EndConvert() {
  FStatus->WarningCount = FDataReader->GetWarningCount();
  // An all-or-nothing destination (Replace) takes the work only when the
  // source was read to its end.
  if (EndedEarly() && FConvertItem->WriterAllOrNothing()) {
    DiscardWriterWork();
    NoteBadFile();
    TIterativeConverter::EndConvert();
    return;
  }
  try {
    EndWriterPart();
    Debug("TGridDataConverter.EndConvert Done");
  } catch (const EDataWriterFailure& failure) {
    NoteLostRows(failure);
    ReportException(failure.what());
    throw; // rows are lost: the item failed
  } catch (const std::exception& error) {
    ReportException(error.what());
    throw;
  }
  NoteBadFile();
  TIterativeConverter::EndConvert();
}

void TGridDataConverter::NoteBadFile() {
  if (FBadFileCreator->GetHasContent())
    ReportException("Please see the Bad File: " + FBadFileCreator->GetFileName() + ".");
}

void TGridDataConverter::Done() {
  // A run that broke off stores what it wrote, or says what it lost, before
  // the rejected-row file and the reader close.
  if (FDataWriter && FConvertItem->WriterAllOrNothing() && !FWriterPartEnded) {
    DiscardWriterWork();
  } else if (FDataWriter && FConvertItem->WriterWorking() && !FWriterPartEnded) {
    try {
      EndWriterPart();
    } catch (const EDataWriterFailure& failure) {
      NoteLostRows(failure);
      TLog::Global().Error(failure.what());
    } catch (const std::exception& error) {
      TLog::Global().Error(error.what());
    }
    // For example, 500 written and 120 lost gives 380 converted; a negative result becomes 0.
    FStatus->ConvertedCount = std::max(0, FWrittenCount - FStatus->NotStoredCount);
    if (FDataReader)
      FStatus->WarningCount = FDataReader->GetWarningCount();
  }
  // The rejected-row file and the reader close only after the writer part, so lost rows can still
  // be read and copied.
  if (FBadFileCreator)
    FBadFileCreator->Finish();
  if (FDataReader)
    FDataReader->Close();
}

bool TGridDataConverter::HasNext() {
  return FDataReader->HasNext();
}

void TGridDataConverter::Next() {
  // The index before the move tells a failed Next that moved on from one that stayed put.
  const int before = FDataReader->GetRecordIndex();
  try {
    FDataReader->Next();
  } catch (const std::exception& error) {
    ReportReadError(error);
    // A source that cannot leave its record would deliver it forever.
    if (FDataReader->GetRecordIndex() == before)
      EndStuckRun("Can not read past" + FDataReader->GetPositionText() + ". ");
  }
}

void TGridDataConverter::ConvertOneRecord() {
  // The first column that fails to read or set abandons the record without Write, so it is neither
  // counted as written nor remembered.
  FDataWriter->NewRecord();
  for (int c = 0; c < FColumnCount; ++c) {
    std::string_view value;
    try {
      // FValueBuffer backs the view when the reader has no text of its own; the view is used
      // before the next call can overwrite it.
      value = FDataReader->FilteredValueView(c, FValueBuffer);
    } catch (const std::exception& error) {
      Debug("TGridDataConverter.ConvertOneRecord DataReader.FilteredValue(" + std::to_string(c) +
            ")");
      ReportReadError(error);
      return;
    }
    try {
      FDataWriter->SetValue(c, value);
    } catch (const std::exception& error) {
      Debug("TGridDataConverter.ConvertOneRecord DataWriter.SetValue(" + std::to_string(c) + ")");
      ReportSetValueError(error, c, value);
      return;
    }
  }
  try {
    FDataWriter->Write();
  } catch (const EDataWriterFailure& failure) {
    ReportWriteError(failure);
    NoteLostRows(failure);
    // A writer failure is rethrown to end the loop; ordinary write errors below are only counted,
    // and the loop goes on.
    throw; // the destination takes no further record
  } catch (const std::exception& error) {
    // Write errors are described in full while fewer than 20 are counted, then one note at exactly
    // 20, then nothing.
    if (FStatus->ErrorCount < kDescribedWriteErrors)
      Debug("TGridDataConverter.ConvertOneRecord DataWriter.Write " +
            FDataReader->GetPositionText() + ": " + error.what());
    else if (FStatus->ErrorCount == kDescribedWriteErrors)
      Debug("TGridDataConverter.ConvertOneRecord DataWriter.Write Error Count>20");
    ReportWriteError(error);
    return;
  }
  // Counted only after Write succeeds; the deque keeps the latest 100000 record indices, oldest
  // dropped first.
  ++FWrittenCount;
  FUnstoredRecords.push_back(FDataReader->GetRecordIndex());
  if (FUnstoredRecords.size() > kRememberedRecords)
    FUnstoredRecords.pop_front();
}

bool TGridDataConverter::IsTotalUnknown() {
  return FDataReader->IsTotalEstimated();
}

void TGridDataConverter::CalcTotalRows() {
  FStatus->TotalRows = FDataReader->GetTotalRows();
  Debug("CalcTotalRows: " + std::to_string(FStatus->TotalRows));
}

int TGridDataConverter::GetRecordIndex() {
  return FDataReader->GetRecordIndex();
}

void TGridDataConverter::ReportReadError(const std::exception& error) {
  ++FStatus->ErrorCount;
  ReportRecordError("Read Data Error, at: " + FDataReader->GetPositionText(), error);
}

void TGridDataConverter::ReportSetValueError(const std::exception& error, int column,
                                             std::string_view value) {
  ++FStatus->ErrorCount;
  const std::string text = "Set Value Error, at " + FDataReader->GetPositionText() +
                           ", Col: " + std::to_string(column) + " [" +
                           FDataReader->GetColumnName(column) + "]" + ", Value: " + std::string(value);
  FBadFileCreator->WriteCurrentRow();
  ReportRecordError(text, error);
}

void TGridDataConverter::ReportWriteError(const std::exception& error) {
  ++FStatus->ErrorCount;
  std::string text = "Write Data Error, at: " + FDataReader->GetPositionText() + "\r\n";
  for (int c = 0; c < FColumnCount; ++c) {
    const std::string value = platform::Trim(FDataReader->GetValue(c));
    text += "Col: " + std::to_string(c) + "  Value: " + value +
            "  Length: " + std::to_string(platform::Utf8Length(value)) + "\r\n";
  }
  // A batch writer's whole batch text goes to the rejected-row file; otherwise the current source
  // row does.
  if (FDataWriter->IsBatch())
    FBadFileCreator->WriteText(FDataWriter->BatchText());
  else
    FBadFileCreator->WriteCurrentRow();
  ReportRecordError(text, error);
}

void TGridDataConverter::ReportRecordError(const std::string& text, const std::exception& error) {
  FStatus->LastError = text + "\r\n" + error.what();
  FStatus->FireError();
  // The log gets only the first 5 errors of a run, since StartConvert resets FLoggedErrors; the
  // status gets every error.
  if (FLoggedErrors < kLoggedRecordErrors) {
    TLog::Global().Error(error.what());
    ++FLoggedErrors;
  }
}

void TGridDataConverter::ReportException(const std::string& message) {
  FStatus->LastError = "On record index " + std::to_string(GetRecordIndex()) + ", " + message;
  FStatus->FireError();
  TLog::Global().Error(message);
}

void TGridDataConverter::NoteLostRows(const EDataWriterFailure& failure) {
  const int lost = failure.LostRows();
  // A failure that lost no rows changes no count.
  if (lost <= 0)
    return;
  FStatus->NotStoredCount += lost;
  FStatus->ConvertedCount = std::max(0, FWrittenCount - FStatus->NotStoredCount);
  // The lost rows are the latest written: 50 lost with 30 remembered names the last 30, and 10
  // lost of 200 names the last 10.
  const size_t known = std::min(static_cast<size_t>(lost), FUnstoredRecords.size());
  const std::vector<int> records(FUnstoredRecords.end() - static_cast<std::ptrdiff_t>(known),
                                 FUnstoredRecords.end());
  // Cleared so that a later failure does not count the same records again.
  FUnstoredRecords.clear();
  std::string text = std::to_string(lost) + " written rows are not stored";
  if (!records.empty())
    text += " (records " + std::to_string(records.front()) + " to " +
            std::to_string(records.back()) + ")";
  TLog::Global().Error(text + ".");
  if (!records.empty())
    CopyToBadFile(records);
}

void TGridDataConverter::CopyToBadFile(const std::vector<int>& records) {
  // The reader stands where the run ended; it goes back to the lost
  // records once, and the item ends after this.
  size_t copied = 0;
  try {
    // The indices ascend because they were appended in reading order, so one forward walk from the
    // first one finds them all.
    FDataReader->GotoIndex(records.front());
    for (size_t next = 0; next < records.size() && FDataReader->HasNext(); FDataReader->Next()) {
      const int index = FDataReader->GetRecordIndex();
      // Lost indices the reader has already passed are skipped, and source records not in the list
      // are stepped over.
      while (next < records.size() && records[next] < index)
        ++next;
      if (next == records.size())
        break;
      if (records[next] == index) {
        FBadFileCreator->WriteCurrentRow();
        ++copied;
        ++next;
      }
    }
  } catch (const std::exception& error) {
    // A read failure ends the copy; the shortfall is reported below.
    TLog::Global().Debug(std::string("Copy lost rows to the bad file: ") + error.what());
  }
  // For example, 30 to copy with 25 copied logs "5 of the rows...".
  if (copied < records.size())
    TLog::Global().Error(std::to_string(records.size() - copied) +
                         " of the rows that are not stored could not be copied to the Bad File.");
}
