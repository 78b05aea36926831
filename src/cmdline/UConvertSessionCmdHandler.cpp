// Session run of the command line.
#include "cmdline/UConvertSessionCmdHandler.h"

#include <chrono>
#include <stop_token>
#include <thread>
#include <vector>

#include "cmdline/UCmdLineHints.h"
#include "cmdline/UConsoleReport.h"
#include "cmdline/USessionKeyCheck.h"
#include "cmdline/UTerminalProgressView.h"
#include "convert/UConvertGlobalStore.h"
#include "convert/UConvertOutputer.h"
#include "convert/UConvertSession.h"
#include "convert/UConvertSessionExecutor.h"
#include "convert/UConvertSessionObjectFactory.h"
#include "convert/UConvertTypeOptions.h"
#include "convert/USourceOptions.h"
#include "convert/USourceSetOptions.h"
#include "convert/UTeeConvertOutputer.h"
#include "log/ULog.h"
#include "platform/StatusLine.h"
#include "platform/StopSignal.h"

// The enum is declared from best to worst, so the greater value is the worse one:
// WorseOutcome(Partly, Failed) gives Failed, and two equal values give that value. A new member
// must go in that order or every comparison here changes.
TRunOutcome WorseOutcome(TRunOutcome a, TRunOutcome b) {
  return a > b ? a : b;
}

namespace {

// For the time of a run, a stop signal becomes the executor's Stop (which
// any thread may call): a watch on a thread of its own looks for one every
// few milliseconds, and the run ends at its next record.
class TStopOnSignal {
public:
  // The jthread starts as soon as the object is built and checks for a signal every 20 ms. It
  // calls Stop at most once and then returns. Destroying the jthread requests its stop_token,
  // which ends the loop within one sleep.
  explicit TStopOnSignal(TConvertSessionExecutor& executor)
      : FWatch([&executor](const std::stop_token& finished) {
          while (!finished.stop_requested()) {
            if (platform::StopSignalReceived()) {
              executor.Stop();
              return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}
  TStopOnSignal(const TStopOnSignal&) = delete;
  TStopOnSignal& operator=(const TStopOnSignal&) = delete;

private:
  // Declared before FWatch, so it is constructed before the watch thread starts and destroyed only
  // after that thread has been joined.
  platform::StopSignals FSignals;
  // Last: it stops and joins first.
  std::jthread FWatch;
};

// Plural(1, "record") gives "1 record"; Plural(0, "file") gives "0 files".
std::string Plural(int count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

} // namespace

TRunOutcome TConvertSessionCmdHandler::Execute(const std::string& sessionFile,
                                               const std::string& logFile) {
  TLogger& log = TLog::GetLogger("cmdline");
  // The session is loaded before anything else is built, so a file that does not load raises
  // before any outputer or executor exists.
  std::unique_ptr<TConvertSession> session = FFactory.NewSessionFromFile(sessionFile);
  for (const std::string& warning : SessionKeyWarnings(*session))
    log.Warn(warning);
  std::unique_ptr<TConvertOutputer> outputer = FFactory.NewLogOutputer(sessionFile, logFile);
  std::unique_ptr<TConvertSessionExecutor> executor = FFactory.NewExecutor();
  // Points the global at options inside this session; it is cleared after the run, while the
  // session is still alive.
  CurrentConvertTypeOptions = &session->ConvertTypeOptions();
  // Applied after the file is loaded, so a command-line value overwrites the one the session file
  // holds.
  for (const auto& [name, value] : FSourceParams)
    session->SourceSetOptions().SourceOptions().SetParam(name, value);

  // The log outputer keeps the run; beside it the report watches it for
  // the user, and on a terminal a line of progress is drawn.
  std::vector<std::unique_ptr<TConvertOutputer>> outputers;
  TConvertOutputer* joined = outputer.get();
  // Each call stores the new outputer, then a tee of the current chain and that outputer, and
  // moves joined to the tee. With a report and a terminal this gives Tee(Tee(log, report),
  // progress). Each object sits in its own unique_ptr, so growing the vector does not move it and
  // the raw pointers stay valid.
  const auto beside = [&](std::unique_ptr<TConvertOutputer> other) {
    outputers.push_back(std::move(other));
    outputers.push_back(std::make_unique<TTeeConvertOutputer>(*joined, *outputers.back()));
    joined = outputers.back().get();
  };
  // Stays null without a report; it is only read after the return at 117, which is reached only
  // when FReport is set.
  TConsoleReportOutputer* watcher = nullptr;
  if (FReport) {
    auto report = std::make_unique<TConsoleReportOutputer>(*FReport, *session);
    watcher = report.get();
    beside(std::move(report));
  }
  if (platform::StatusLineWanted())
    beside(std::make_unique<TTerminalProgressOutputer>());

  executor->SetSession(session.get());
  executor->SetOutputer(joined);
  bool ran = false;
  {
    // The block limits the watch to the run itself: leaving it joins the thread before the totals
    // below are read.
    TStopOnSignal stopOnSignal(*executor);
    ran = executor->Execute();
  }
  CurrentConvertTypeOptions = nullptr;

  const TRunCounts counts{executor->TotalConverted(), executor->TotalErrors(),
                          executor->TotalNotStored(), executor->TotalWarnings()};
  // Nonzero only when the executor was stopped and a signal was received; a Stop from elsewhere
  // leaves it 0.
  const int signal = executor->WasStopped() ? platform::StopSignalReceived() : 0;
  if (signal)
    log.Info(std::string("Stopped by ") + platform::StopSignalName(signal) + ": " +
             Plural(counts.Stored, "record") + " stored, " + std::to_string(counts.Rejected) +
             " rejected, " + std::to_string(counts.NotStored) + " not stored.");

  // Rows that were not stored mean Failed only when the run was not stopped. Three unstored rows
  // after a signal give Partly; the same rows in a run that ended on its own give Failed.
  TRunOutcome outcome = TRunOutcome::Success;
  if (!ran || executor->FailedItemCount() > 0 ||
      (executor->TotalNotStored() > 0 && !executor->WasStopped()))
    outcome = TRunOutcome::Failed;
  else if (executor->WasStopped() || executor->TotalErrors() > 0 ||
           executor->TotalWarnings() > 0 || executor->TotalNotStored() > 0)
    outcome = TRunOutcome::Partly;
  if (!FReport || outcome == TRunOutcome::Success)
    return outcome;

  // Why it did not succeed, most telling first.
  std::string reason;
  // The branches are checked in order and the first that holds gives the reason, so a load failure
  // hides every count behind it.
  if (!ran) {
    FReport->ErrorAt(sessionFile, executor->RunFailure());
    reason = "failed";
  } else if (signal) {
    reason = std::string("stopped by ") + platform::StopSignalName(signal);
  } else if (executor->WasStopped()) {
    reason = "stopped";
  } else if (!watcher->BreakReason().empty()) {
    reason = watcher->BreakReason();
  } else if (executor->FailedItemCount() > 0) {
    reason = executor->ItemCount() > 1
                 ? std::to_string(executor->FailedItemCount()) + " of " +
                       Plural(executor->ItemCount(), "file") + " failed"
                 : "failed";
  } else if (executor->TotalNotStored() > 0) {
    reason = "written rows were not stored";
  } else if (executor->TotalErrors() > 0) {
    reason = "rows were rejected";
    if (!watcher->BadFile().empty())
      reason += " (they are in " + watcher->BadFile() + ")";
  } else {
    reason = "statements of the source were skipped or repaired";
  }
  // Appended to whichever reason was chosen above.
  if (executor->Discarded())
    reason += ", and the table keeps its old rows: a Replace stores all its rows or none";
  // Hints about the session file are given only for Failed, not for Partly.
  if (outcome == TRunOutcome::Failed)
    for (const std::string& hint : SessionHints(sessionFile))
      FReport->Hint(hint);
  FReport->Summary(sessionFile, reason, counts);
  return outcome;
}
