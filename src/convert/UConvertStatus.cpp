// Conversion status.
#include "convert/UConvertStatus.h"

#include "platform/Clock.h"

namespace {

// Millisecond ticks held as a double so that time differences need no integer care.
double Ticks() {
  return static_cast<double>(platform::GetTickCount());
}

} // namespace

void TConvertStatus::ResetCounts() {
  ConvertedCount = 0;
  ErrorCount = 0;
  NotStoredCount = 0;
  WarningCount = 0;
  BreakMessage.clear();
  LastError.clear();
}

void TConvertStatus::Start() {
  // The counts are zeroed before OnStart, so the hook sees a fresh run.
  ResetCounts();
  StartTime = Ticks();
  Fire(OnStart);
}

void TConvertStatus::Finish() {
  EndTime = Ticks();
  // Elapsed reads the clock again and does not use EndTime.
  Fire(OnEnd);
}

double TConvertStatus::Elapsed() const {
  return Ticks() - StartTime;
}

void TConvertStatus::SettleTotal() {
  // For example, with an estimated total of 1000 and 980 converted with no errors or losses, the
  // total becomes 980. After any error or loss the estimate stays.
  if (ConvertedCount != TotalRows && ErrorCount == 0 && NotStoredCount == 0)
    TotalRows = ConvertedCount;
}
