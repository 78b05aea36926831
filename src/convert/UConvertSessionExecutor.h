// Runs a convert session item by item: configures each item, converts it,
// classifies the outcome and reports progress, per-item results and a
// summary through the outputers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "convert/USessionExecutor.h"

class TBatchOutputer;
class TConvertOutputer;
class TConvertSession;
class TGridDataConverter;

class TConvertSessionExecutor : public TSessionExecutor {
public:
  TConvertSessionExecutor();
  ~TConvertSessionExecutor() override;

  // slot 0: also hands the session's convert item to the converter.
  void SetSession(TTaskSession* session) override;
  // slot 1
  bool Execute() override;
  // slot 2: the current item ends at its next record; no further item starts.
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
  // The run was stopped before its end.
  bool WasStopped() const { return FWasStopped; }
  TGridDataConverter& Converter() const { return *FConverter; }

private:
  void WriteTemplateCopy();
  void ReportFailure(const std::exception& error, const std::string& where);
  void ReportItem(const std::string& outcome);

  bool FStopRequested = false;
  int FItemCount = 0;
  int FTotalConverted = 0;
  int FTotalErrors = 0;
  int FFailedItemCount = 0;
  bool FWasStopped = false;
  TConvertSession* FConvertSession = nullptr;
  std::unique_ptr<TGridDataConverter> FConverter;
  TConvertOutputer* FConvertOutputer = nullptr;
  TBatchOutputer* FBatchOutputer = nullptr;
  std::vector<std::string> FFailed;
};
