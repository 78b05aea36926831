// The counters, times and messages of one conversion run, and the hooks
// through which outputers watch it.
#pragma once

#include <functional>
#include <string>

#include "platform/Object.h"

class TConvertStatus : public TObject {
public:
  using TEvent = std::function<void(TConvertStatus&)>;

  // Unset hooks are skipped.
  TEvent OnStart;
  TEvent OnEnd;
  TEvent OnError;
  TEvent OnBreak;
  TEvent OnProgress;

  int TotalRows = -1; // -1: unknown
  int ConvertedCount = 0;
  int ErrorCount = 0;
  // Records the writer accepted whose rows the destination lost afterwards
  // (their transaction was rolled back). Records read = ConvertedCount +
  // ErrorCount + NotStoredCount.
  int NotStoredCount = 0;
  // Statements of the source that were skipped or repaired while reading.
  int WarningCount = 0;
  double StartTime = 0; // millisecond ticks
  double EndTime = 0;
  std::string BreakMessage; // why the run stopped early
  std::string LastError;
  std::string SourceDesc;
  std::string DestDesc;

  // Resets the counters and messages, notes the start time, fires OnStart.
  void Start();
  // Resets the counters and messages only.
  void ResetCounts();
  // Notes the end time, fires OnEnd.
  void Finish();
  void FireError() { Fire(OnError); }
  void FireBreak() { Fire(OnBreak); }
  void FireProgress() { Fire(OnProgress); }
  // Milliseconds since Start.
  double Elapsed() const;
  // After a clean run the converted count is the total (estimates settle).
  void SettleTotal();

private:
  void Fire(const TEvent& event) {
    if (event)
      event(*this);
  }
};
