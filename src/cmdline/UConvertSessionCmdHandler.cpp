// Session run of the command line.
#include "cmdline/UConvertSessionCmdHandler.h"

#include "convert/UConvertGlobalStore.h"
#include "cmdline/UTerminalProgressView.h"
#include "convert/UConvertOutputer.h"
#include "convert/UConvertSession.h"
#include "convert/UConvertSessionExecutor.h"
#include "convert/UConvertSessionObjectFactory.h"
#include "convert/UConvertTypeOptions.h"
#include "convert/USourceSetOptions.h"
#include "platform/StatusLine.h"

TRunOutcome WorseOutcome(TRunOutcome a, TRunOutcome b) {
  return a > b ? a : b;
}

TRunOutcome TConvertSessionCmdHandler::Execute(const std::string& sessionFile,
                                               const std::string& logFile) {
  std::unique_ptr<TConvertSession> session = FFactory.NewSessionFromFile(sessionFile);
  std::unique_ptr<TConvertOutputer> outputer = FFactory.NewLogOutputer(sessionFile, logFile);
  std::unique_ptr<TConvertSessionExecutor> executor = FFactory.NewExecutor();
  CurrentConvertTypeOptions = &session->ConvertTypeOptions();
  for (const auto& [name, value] : FSourceParams)
    session->SourceSetOptions().SourceOptions().SetParam(name, value);

  // On a terminal the run draws a line of progress on standard error.
  std::unique_ptr<TTerminalProgress> progress;
  if (platform::StandardErrorIsTerminal())
    progress = std::make_unique<TTerminalProgress>(*outputer);

  executor->SetSession(session.get());
  executor->SetOutputer(progress ? progress->Outputer() : outputer.get());
  const bool ran = executor->Execute();
  CurrentConvertTypeOptions = nullptr;

  if (!ran || executor->FailedItemCount() > 0 || executor->TotalNotStored() > 0)
    return TRunOutcome::Failed;
  if (executor->TotalErrors() > 0 || executor->WasStopped() || executor->TotalWarnings() > 0)
    return TRunOutcome::Partly;
  return TRunOutcome::Success;
}
