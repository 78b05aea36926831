// Column-wise record transfer with error reports.
#include "convert/UGridDataConverter.h"

#include "app/ULog.h"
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

} // namespace

bool TGridDataConverter::IsSharedDest() const {
  return FConvertItem->DestOptions && FConvertItem->DestOptions->SharedDest;
}

void TGridDataConverter::Init() {
  Debug("TGridDataConverter.Init ConvertItem.Prepare");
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
  FColumnCount = FDataReader->GetColumnCount();
}

void TGridDataConverter::StartConvert() {
  TIterativeConverter::StartConvert();
  try {
    if (!IsSharedDest() || FConvertItem->DestOptions->IsFirstItem) {
      Debug("TGridDataConverter.StartConvert DataWriter.BeforeWork");
      FDataWriter->BeforeWork();
    }
    Debug("TGridDataConverter.StartConvert DataReader.GotoIndex");
    if (!FDataReader->IsTotalEstimated() && FDataReader->GetTotalRows() > 0)
      FDataReader->GotoIndex(1);
    Debug("TGridDataConverter.StartConvert Done");
  } catch (const std::exception& error) {
    ReportException(error.what());
    throw Exception(error.what());
  }
}

void TGridDataConverter::EndConvert() {
  try {
    if (!IsSharedDest() || FConvertItem->DestOptions->IsLastItem) {
      Debug("TGridDataConverter.EndConvert DataWriter.AfterWork");
      FDataWriter->AfterWork();
    }
    Debug("TGridDataConverter.EndConvert Done");
  } catch (const std::exception& error) {
    ReportException(error.what());
    return; // the item ends without OnEnd
  }
  if (FBadFileCreator->GetHasContent())
    ReportException("Please see the Bad File: " + FBadFileCreator->GetFileName() + ".");
  TIterativeConverter::EndConvert();
}

void TGridDataConverter::Done() {
  if (FBadFileCreator)
    FBadFileCreator->Finish();
  if (FDataReader)
    FDataReader->Close();
}

bool TGridDataConverter::HasNext() {
  return FDataReader->HasNext();
}

void TGridDataConverter::Next() {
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
  FDataWriter->NewRecord();
  for (int c = 0; c < FColumnCount; ++c) {
    std::string value;
    try {
      value = FDataReader->FilteredValue(c);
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
  } catch (const std::exception& error) {
    if (FStatus->ErrorCount < kDescribedWriteErrors)
      Debug("TGridDataConverter.ConvertOneRecord DataWriter.Write " +
            FDataReader->GetPositionText() + ": " + error.what());
    else if (FStatus->ErrorCount == kDescribedWriteErrors)
      Debug("TGridDataConverter.ConvertOneRecord DataWriter.Write Error Count>20");
    ReportWriteError(error);
  }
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
                                             const std::string& value) {
  ++FStatus->ErrorCount;
  const std::string text = "Set Value Error, at " + FDataReader->GetPositionText() +
                           ", Col: " + std::to_string(column) + " [" +
                           FDataReader->GetColumnName(column) + "]" + ", Value: " + value;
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
  if (FDataWriter->IsBatch())
    FBadFileCreator->WriteText(FDataWriter->BatchText());
  else
    FBadFileCreator->WriteCurrentRow();
  ReportRecordError(text, error);
}

void TGridDataConverter::ReportRecordError(const std::string& text, const std::exception& error) {
  FStatus->LastError = text + "\r\n" + error.what();
  FStatus->FireError();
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
