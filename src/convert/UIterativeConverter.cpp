// The conversion loop and its stop rules.
#include "convert/UIterativeConverter.h"

#include "log/ULog.h"

TIterativeConverter::TIterativeConverter() : FStatus(std::make_unique<TConvertStatus>()) {}

TIterativeConverter::~TIterativeConverter() = default;

bool TIterativeConverter::Execute() {
  // An item that fails before it starts must not show the last one's counts.
  FStatus->ResetCounts();
  FEndedEarly = false;
  try {
    Init();
    StartConvert();
    Loop();
    EndConvert();
  } catch (...) {
    // Done must run, but a failure of its own must not hide this one.
    try {
      Done();
    } catch (...) {
    }
    throw;
  }
  Done();
  return true;
}

void TIterativeConverter::Loop() {
  FRecordCount = 0;
  FSourceStuck = false;
  FEndedEarly = false;
  FCurrentStep = "HasNext";
  while (HasNext() && !ShouldStop()) {
    FCurrentStep = "ConvertOneRecord";
    ConvertOneRecord();
    FCurrentStep = "DoAfterConvertOneRecord";
    UpdateConvertedCount();
    FStatus->FireProgress();
    FCurrentStep = "Next";
    Next();
    ++FRecordCount;
    FCurrentStep = "HasNext";
  }
}

bool TIterativeConverter::ShouldStop() {
  if (FStopRequested || FSourceStuck) {
    FEndedEarly = true;
    return true;
  }
  if (FMaxErrors > 0 && FStatus->ErrorCount > FMaxErrors) {
    FStatus->BreakMessage = "Maxinum error count (" + std::to_string(FMaxErrors) + ") exceeded. ";
    TLog::Global().Info(FStatus->BreakMessage);
    FStatus->FireBreak();
    FEndedEarly = true;
    return true;
  }
  return !IsTotalUnknown() && FStatus->TotalRows < GetRecordIndex();
}

void TIterativeConverter::UpdateConvertedCount() {
  const int converted = GetRecordIndex() - FStatus->ErrorCount - FStatus->NotStoredCount;
  FStatus->ConvertedCount = converted < 0 ? 0 : converted;
}

void TIterativeConverter::EndStuckRun(const std::string& message) {
  FSourceStuck = true;
  FStatus->BreakMessage = message;
  TLog::Global().Info(message);
  FStatus->FireBreak();
}

void TIterativeConverter::StartConvert() {
  // A stop asked for while the run was being set up holds.
  FLoggedErrors = 0;
  CalcTotalRows();
  FStatus->Start();
}

void TIterativeConverter::EndConvert() {
  if (!FStopRequested)
    FStatus->SettleTotal();
  FStatus->Finish();
}

bool TIterativeConverter::IsTotalUnknown() {
  return FStatus->TotalRows == -1;
}
