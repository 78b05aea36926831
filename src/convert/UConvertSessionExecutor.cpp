// Session executor.
#include "convert/UConvertSessionExecutor.h"

#include <cstdio>
#include <fstream>

#include "log/UExceptionStat.h"
#include "log/ULog.h"
#include "convert/UBatchOutputer.h"
#include "convert/UConvertItem.h"
#include "convert/UConvertOutputer.h"
#include "convert/UConvertSession.h"
#include "convert/UConvertTypeOptions.h"
#include "convert/UGridDataConverter.h"
#include "convert/UMyIniFile.h"
#include "convert/USourceSetOptions.h"
#include "platform/Exception.h"
#include "platform/RunContext.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

TConvertSessionExecutor::TConvertSessionExecutor()
    : FConverter(std::make_unique<TGridDataConverter>()) {}

TConvertSessionExecutor::~TConvertSessionExecutor() = default;

void TConvertSessionExecutor::SetSession(TTaskSession* session) {
  TSessionExecutor::SetSession(session);
  FConvertSession = dynamic_cast<TConvertSession*>(session);
  // A session of another class leaves FConvertSession null and the converter without an item, and
  // Execute then fails with "no convert session to run".
  FConverter->SetConvertItem(FConvertSession ? &FConvertSession->ConvertItem() : nullptr);
}

void TConvertSessionExecutor::Report(const std::string& text) {
  // Each report goes to the outputer when there is one and, in any case, to the debug log.
  if (FOutputer)
    FOutputer->Output(text);
  TLog::Global().Debug(text);
}

void TConvertSessionExecutor::WriteTemplateCopy() {
  // The copy is "recent." plus the session's default extension, in the program-data folder.
  const std::string path =
      platform::ProgramDataFolder() + "recent." + FConvertSession->DefaultExt();
  {
    // Append mode creates a missing file and keeps any existing content. The probe is closed at
    // the brace, before TMyIniFile opens the same path.
    std::ofstream probe(path, std::ios::binary | std::ios::app);
    if (!probe) {
      TLog::Global().Debug("Cannot create template session file \"" + path +
                           "\": cannot open the file");
      return;
    }
  }
  // Writing and saving failures are only logged, so the template copy cannot change the outcome of
  // the run.
  try {
    TMyIniFile ini(path);
    FConvertSession->WriteOptions(ini);
    ini.Save();
    TLog::Global().Debug(platform::DecodeTextBytes(platform::ReadFileBytes(path)));
  } catch (const std::exception& error) {
    TLog::Global().Debug(std::string("Cannot dump session file: ") + error.what());
  }
}

bool TConvertSessionExecutor::Execute() {
  if (platform::IsDesktopRun() && FConvertSession) {
    try {
      WriteTemplateCopy();
    } catch (const std::exception& error) { // the copy never fails the run
      TLog::Global().Debug(std::string("Cannot dump session file: ") + error.what());
    }
  }
  bool result = false;
  // The failure state is cleared on each Execute, so an earlier run's program fault does not bring
  // up the error report again.
  FFirstFailure.clear();
  FProgramFault = false;
  FRunFailure.clear();
  try {
    if (!FConvertSession)
      throw Exception("TConvertSessionExecutor: no convert session to run.");
    FConvertSession->SourceSetOptions().CheckSet();
    FItemCount = FConvertSession->GetItemCount();
    if (FBatchOutputer) {
      FBatchOutputer->Reset();
      FBatchOutputer->SetItemCount(FItemCount);
    }
    // The cast is repeated on each run, so a convert outputer set since the last run is attached
    // to the converter's status; any other outputer gets text only.
    FConvertOutputer = dynamic_cast<TConvertOutputer*>(FOutputer);
    if (FConvertOutputer) {
      FConvertOutputer->SetStatus(&FConverter->Status());
      FConvertOutputer->Attach();
    }
    ConvertItems();
    // Reached only when ConvertItems returns. Failed or partly converted items still give true,
    // and only an exception gives false.
    result = true;
  } catch (const std::exception& error) {
    NoteFailure(error);
    FRunFailure = error.what();
    if (FOutputer)
      FOutputer->Output(error.what());
    TLog::Global().Error(std::string("In TConvertSessionExecutor.Execute, ") + error.what());
  }
  // A failure of the input or the destination is in the output with its
  // reason, for the caller to show; only a fault of the program itself
  // reaches the error report.
  if (FProgramFault)
    ShowLoggedErrors("Convert Has Exception.");
  else
    ClearLoggedErrors();
  return result;
}

void TConvertSessionExecutor::ConvertItems() {
  const std::string noun = ItemNoun(FConvertSession->ConvertTypeOptions().SourceType);
  FTotalConverted = 0;
  FTotalErrors = 0;
  FTotalNotStored = 0;
  FTotalWarnings = 0;
  FFailedItemCount = 0;
  FWasStopped = false;
  FConverter->ClearStop();
  FDiscarded = false;
  FFailed.clear();
  std::vector<std::string> succeeded;      // item names, for the report
  std::vector<std::string> succeededFiles; // their files, for moving them away
  // Without this, the first item of a new run would reuse a writer left from the previous run
  // instead of preparing its own.
  FConvertSession->ConvertItem().ForgetWriter();
  Report("Start Convert");
  int i = 0;
  // After the loop, i is the number of items begun; a stop request or a discard ends the loop
  // before the next item.
  for (; i < FItemCount && !FStopRequested && !FDiscarded; ++i) {
    std::string name;
    try {
      FConvertSession->ConfigOne(i);
      name = FConvertSession->SourceSetOptions().SourceOptions().GetSourceName();
    } catch (const std::exception& error) {
      ReportFailure(error, "ConvertSession.ConfigOne(" + std::to_string(i) + ")");
      // When ConfigOne throws before the name is read, the item is listed by its index, for
      // example "Item on index: 2".
      FFailed.push_back(name.empty() ? "Item on index: " + std::to_string(i) : name);
      // An item of a shared all-or-nothing destination failed: none is kept.
      if (FConvertSession->ConvertItem().WriterAllOrNothing()) {
        FConvertSession->ConvertItem().DiscardWriterWork();
        EndDiscardedRun();
      }
      continue;
    }
    if (FConvertSession->NeedConvertData()) {
      try {
        FConverter->Execute();
      } catch (const std::exception& error) {
        // An empty current step falls back to the exception text, giving, for example,
        // "MaybeExceptReason: <step> , DataIndex: 120. ".
        const std::string step =
            FConverter->CurrentStep().empty() ? error.what() : std::string(FConverter->CurrentStep());
        char reason[512];
        std::snprintf(reason, sizeof reason, "MaybeExceptReason: %s , DataIndex: %d. ",
                      step.c_str(), FConverter->RecordCount());
        TLog::Global().Debug(reason);
        ReportFailure(error, "GridDataConverter.Execute");
        // What the item stored before it failed is in the table: it counts.
        CountItem();
        const TConvertStatus& status = FConverter->Status();
        if (FOutputer && (status.ConvertedCount > 0 || status.ErrorCount > 0 ||
                          status.NotStoredCount > 0))
          FOutputer->Output(ItemCountsText(status));
        FFailed.push_back(name);
        // When the converter discarded its own work, the run ends here; otherwise an
        // all-or-nothing writer still at work is discarded first. Either way nothing of the run is
        // stored.
        if (FConverter->Discarded())
          EndDiscardedRun();
        else if (FConvertSession->ConvertItem().WriterAllOrNothing()) {
          FConvertSession->ConvertItem().DiscardWriterWork();
          EndDiscardedRun();
        }
        continue;
      }
    }
    try {
      FConvertSession->AfterConvertOne(i);
    } catch (const std::exception& error) {
      TLog::Global().Debug("ConvertSession.AfterConvertOne(" + std::to_string(i) +
                           "): " + error.what());
    }
    const TConvertStatus& status = FConverter->Status();
    CountItem();
    if (FConverter->IsStopped()) {
      FWasStopped = true;
      if (FOutputer)
        FOutputer->Output("Stopped");
    }
    if (FConverter->Discarded())
      EndDiscardedRun();
    // An item that was stopped, or that had any error or warning, counts as partly converted and
    // is listed in FFailed with the items that failed outright.
    if (FConverter->IsStopped() || status.ErrorCount > 0 || status.WarningCount > 0) {
      FFailed.push_back(name);
      ReportItem("Partly");
    } else {
      succeeded.push_back(name);
      // file starts as the item name and is passed to GetParam under the key "datafile".
      std::string file = name;
      FConvertSession->SourceSetOptions().SourceOptions().GetParam("datafile", file);
      succeededFiles.push_back(file);
      ReportItem("Success");
    }
  }
  // Items left out (a stop between items) leave an all-or-nothing
  // destination without the whole work.
  if (i < FItemCount && FConvertSession->ConvertItem().WriterAllOrNothing()) {
    FConvertSession->ConvertItem().DiscardWriterWork();
    EndDiscardedRun();
  }
  // A stop that came before an item began ends the run all the same.
  if (FStopRequested && !FWasStopped) {
    FWasStopped = true;
    if (FOutputer)
      FOutputer->Output("Stopped");
  }
  // Cleared so that the next run does not stop before its first item.
  FStopRequested = false;
  // Runs AfterWork once for a shared writer after the last item. After a discard the working flag
  // is already cleared, so nothing runs.
  EndSharedWriter();
  Report("Total Convert Records: " + std::to_string(FTotalConverted));
  Report("End Convert");
  if (FItemCount > 1) {
    // FFailed holds both failed and partly converted items. For example, 5 items of which 3 began
    // and 1 failed report Converted 3, Succeeded 2 and Failed (partly) 1.
    const int failed = static_cast<int>(FFailed.size());
    Report("Total " + std::to_string(FItemCount) + " " + noun);
    Report("Converted " + std::to_string(i) + " " + noun);
    Report("Succeeded " + std::to_string(i - failed) + " " + noun);
    Report("Failed (partly) " + std::to_string(failed) + " " + noun);
    if (failed > 0) {
      Report("Failed (partly) " + noun + ":");
      for (const std::string& item : FFailed)
        Report(item);
    }
  }
  if (FBatchOutputer)
    FBatchOutputer->Finish(FTotalConverted);
  // Only the files of items that succeeded are passed on; partly converted and failed items keep
  // their files.
  FConvertSession->SourceSetOptions().AfterConvertAll(succeededFiles);
}

void TConvertSessionExecutor::CountItem() {
  // Adds the converter's current status counts to the run totals; the caller calls it once per
  // item.
  const TConvertStatus& status = FConverter->Status();
  FTotalConverted += status.ConvertedCount;
  FTotalErrors += status.ErrorCount;
  FTotalNotStored += status.NotStoredCount;
  FTotalWarnings += status.WarningCount;
}

void TConvertSessionExecutor::EndDiscardedRun() {
  // Runs at most once per run and moves everything counted as converted so far into not stored:
  // 300 converted and 20 not stored become 0 and 320.
  if (FDiscarded)
    return;
  FDiscarded = true;
  FTotalNotStored += FTotalConverted;
  FTotalConverted = 0;
  Report("Nothing of the run is stored: the load is all or nothing, and the table keeps the "
         "rows it held. " + std::to_string(FTotalNotStored) + " written rows are not stored.");
}

void TConvertSessionExecutor::EndSharedWriter() {
  try {
    FConvertSession->ConvertItem().EndWriterWork();
  } catch (const std::exception& error) {
    // A failing AfterWork is reported like an item failure, so it raises the failed count and
    // sends a "Failed" line to the batch outputer.
    ReportFailure(error, "DataWriter.AfterWork");
  }
}

void TConvertSessionExecutor::NoteFailure(const std::exception& error) {
  // Only the first failure's message is kept; later failures can still set FProgramFault.
  if (FFirstFailure.empty())
    FFirstFailure = error.what();
  // The program's own errors carry a message for the user; anything else
  // is a fault of the program.
  if (!dynamic_cast<const Exception*>(&error))
    FProgramFault = true;
}

void TConvertSessionExecutor::ReportFailure(const std::exception& error, const std::string& where) {
  NoteFailure(error);
  ++FFailedItemCount;
  if (FOutputer) {
    FOutputer->Output("Convert Failed");
    FOutputer->Output("ConvertSessionExecutor.Convert " + where + " Exception");
    FOutputer->Output(error.what());
    // The message is trimmed and must equal "I/O error 32" exactly before the hint about closing
    // the data file is added.
    if (platform::Trim(error.what()) == "I/O error 32")
      FOutputer->Output("Please close data file if it is opened in other application.");
  }
  ReportItem("Failed");
  TLog::Global().Error("In " + where + ", " + error.what());
}

void TConvertSessionExecutor::ReportItem(const std::string& outcome) {
  if (!FBatchOutputer)
    return;
  FBatchOutputer->BeginItem(FConvertSession->GetItemSourceName());
  FBatchOutputer->SetItemStatus(outcome);
  // Failed items are given no row count; every other outcome shows the converter's stored count.
  if (outcome != "Failed")
    FBatchOutputer->SetItemRows(FConverter->Status().ConvertedCount);
  FBatchOutputer->SetItemDest(FConvertSession->GetItemDestName());
}

void TConvertSessionExecutor::Stop() {
  // The flag is checked between items, while the converter's own Stop acts inside the current
  // item.
  FStopRequested = true;
  FConverter->Stop();
}

// 100 stored, 2 errors and 0 not stored give "100 records stored.  2 rows can not convert."; zero
// counts are left out.
std::string ItemCountsText(const TConvertStatus& status) {
  std::string text = std::to_string(status.ConvertedCount) + " records stored";
  if (status.ErrorCount > 0)
    text += ".  " + std::to_string(status.ErrorCount) + " rows can not convert";
  if (status.NotStoredCount > 0)
    text += ".  " + std::to_string(status.NotStoredCount) + " written rows are not stored";
  return text + ".";
}
