// The generic conversion loop: converts the current record, then moves on,
// until the source ends, a stop is requested, the error limit is passed or
// the reader stands beyond the known total.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "convert/UConvertStatus.h"
#include "platform/Object.h"

class TIterativeConverter : public TObject {
public:
  TIterativeConverter();
  ~TIterativeConverter() override;

  // Init, StartConvert, the loop, EndConvert; Done in every case. Returns
  // true; exceptions continue to the caller after Done.
  bool Execute();

  // Requests the loop to end before the next record, or, asked before a
  // run starts, at once. Any thread.
  void Stop() { FStopRequested = true; }
  // Forgets a stop: for a new run.
  void ClearStop() { FStopRequested = false; }
  bool IsStopped() const { return FStopRequested; }

  TConvertStatus& Status() const { return *FStatus; }
  // Failed records allowed; 0 or less means no limit.
  int MaxErrors() const { return FMaxErrors; }
  void SetMaxErrors(int value) { FMaxErrors = value; }
  // "HasNext", "ConvertOneRecord", "DoAfterConvertOneRecord" or "Next";
  // empty before the first record.
  std::string_view CurrentStep() const { return FCurrentStep; }
  int RecordCount() const { return FRecordCount; }

protected:
  // slot 0
  virtual void Init() {}
  // slot 1: resets the run.
  virtual void StartConvert();
  // slot 2: settles and finishes the status.
  virtual void EndConvert();
  // slot 3
  virtual void Done() {}
  // slot 4
  virtual bool HasNext() = 0;
  // slot 5
  virtual void Next() = 0;
  // slot 6
  virtual void ConvertOneRecord() = 0;
  // slot 7
  virtual bool IsTotalUnknown();
  // slot 8
  virtual void CalcTotalRows() = 0;
  // slot 9
  virtual int GetRecordIndex() = 0;

  // Ends the loop because the source cannot move past its current record.
  void EndStuckRun(const std::string& message);
  // The loop ended before the source did: stopped, past the error limit or
  // at a record the source cannot move past.
  bool EndedEarly() const { return FEndedEarly; }
  // Records passed, less those that failed or were not stored.
  void UpdateConvertedCount();

  std::atomic<bool> FStopRequested{false};
  int FMaxErrors = 0;
  int FLoggedErrors = 0;
  std::unique_ptr<TConvertStatus> FStatus;

private:
  void Loop();
  bool ShouldStop();

  int FRecordCount = 0;
  const char* FCurrentStep = ""; // set for every record: a literal, not a copy
  bool FSourceStuck = false;
  bool FEndedEarly = false;
};
