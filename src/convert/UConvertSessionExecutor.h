// Runs a convert session item by item: configures each item, converts it,
// classifies the outcome and reports progress, per-item results and a
// summary through the outputers.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "convert/USessionExecutor.h"

class TBatchOutputer;
class TConvertOutputer;
class TConvertSession;
class TGridDataConverter;

class TConvertStatus;

// "N records stored", then the rejected and the lost rows when there are
// any: the counts of an item that failed after it began to write.
std::string ItemCountsText(const TConvertStatus& status);

class TConvertSessionExecutor : public TSessionExecutor {
public:
  TConvertSessionExecutor();
  ~TConvertSessionExecutor() override;

  // slot 0: also hands the session's convert item to the converter.
  void SetSession(TTaskSession* session) override;
  // slot 1
  bool Execute() override;
  // slot 2: the current item ends at its next record; no further item
  // starts. Any thread: the run's own thread says "Stopped" when it stops.
  void Stop() override;
  // slot 3
  virtual void ConvertItems();

  // Optional, not owned.
  void SetBatchOutputer(TBatchOutputer* outputer) { FBatchOutputer = outputer; }

  // The text to the outputer and to the log (debug).
  void Report(const std::string& text);

  int ItemCount() const { return FItemCount; }
  int TotalConverted() const { return FTotalConverted; }
  // Items that failed (fully or partly), by name, after a run.
  const std::vector<std::string>& FailedItems() const { return FFailed; }
  // Items that failed as a whole (could not be configured or converted).
  int FailedItemCount() const { return FFailedItemCount; }
  // Records rejected over the whole run.
  int TotalErrors() const { return FTotalErrors; }
  // Records written whose rows the destination lost, over the whole run.
  int TotalNotStored() const { return FTotalNotStored; }
  // Statements of the sources that were skipped or repaired while reading.
  int TotalWarnings() const { return FTotalWarnings; }
  // The run was stopped before its end.
  bool WasStopped() const { return FWasStopped; }
  // The message of the last run's first failure (an item's or the run's);
  // empty when nothing failed.
  const std::string& FirstFailure() const { return FFirstFailure; }
  // A failure of the last run was a fault of the program itself, not of
  // its input or its destination.
  bool HadProgramFault() const { return FProgramFault; }
  // The destination stores all or nothing (Replace), and the run did not
  // end as a whole: nothing of it is stored, its rows count as not stored.
  bool Discarded() const { return FDiscarded; }
  // Why Execute failed as a whole (false); empty after a run that ran.
  const std::string& RunFailure() const { return FRunFailure; }
  TGridDataConverter& Converter() const { return *FConverter; }

private:
  void WriteTemplateCopy();
  void ReportFailure(const std::exception& error, const std::string& where);
  void NoteFailure(const std::exception& error);
  void ReportItem(const std::string& outcome);
  // Adds the converter's counts of the item to the run's.
  void CountItem();
  // A shared destination whose last item failed early is still at work.
  void EndSharedWriter();
  // Ends the run whose all-or-nothing destination dropped its work: the
  // rows of the items before count as not stored too, no further item runs.
  void EndDiscardedRun();

  std::atomic<bool> FStopRequested{false};
  int FItemCount = 0;
  int FTotalConverted = 0;
  int FTotalErrors = 0;
  int FTotalNotStored = 0;
  int FTotalWarnings = 0;
  int FFailedItemCount = 0;
  bool FWasStopped = false;
  std::string FFirstFailure;
  bool FProgramFault = false;
  bool FDiscarded = false;
  TConvertSession* FConvertSession = nullptr;
  std::unique_ptr<TGridDataConverter> FConverter;
  TConvertOutputer* FConvertOutputer = nullptr;
  TBatchOutputer* FBatchOutputer = nullptr;
  std::vector<std::string> FFailed;
  std::string FRunFailure;
};
