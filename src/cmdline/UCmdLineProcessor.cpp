// Command-line processor base.
#include "cmdline/UCmdLineProcessor.h"

#include "cmdline/UConsoleReport.h"
#include "log/UFileLogAppender.h"
#include "log/ULog.h"
#include "platform/CommandLine.h"
#include "platform/Text.h"

// FLogger is bound to the "cmdline" logger for the object's whole life, so the destructor can
// detach from it every appender that Init attached.
TCmdLineProcessor::TCmdLineProcessor() : FLogger(TLog::GetLogger("cmdline")) {}

// Every appender is removed from its logger before the unique_ptr members free it, so no logger
// keeps a reference to a freed appender; each test skips what a failed or skipped Init never
// attached.
TCmdLineProcessor::~TCmdLineProcessor() {
  if (FLogAppender)
    FLogger.RemoveAppender(*FLogAppender);
  if (FWarningAppender)
    TLog::Global().RemoveAppender(*FWarningAppender);
  if (FReport) {
    FLogger.RemoveAppender(FReport->CommandLineAppender());
    TLog::Global().RemoveAppender(FReport->WarningAppender());
  }
}

void TCmdLineProcessor::Hint(const std::string& text) {
  if (FReport)
    FReport->Hint(text);
}

bool TCmdLineProcessor::Run() {
  try {
    // A false Init (no arguments) skips Execute; an exception from either is logged through
    // FLogger, which after Init also reaches standard error via the report.
    return Init() && Execute();
  } catch (const std::exception& error) {
    FLogger.Error(error.what());
    return false;
  }
}

bool TCmdLineProcessor::Init() {
  if (platform::ParamCount() < 1)
    return false;
  // Arguments are copied from index 1 through ParamCount, so FArguments holds only what followed
  // the program.
  for (int i = 1; i <= platform::ParamCount(); ++i)
    FArguments.push_back(platform::ParamStr(i));
  FLogFile = GetOptionValue("logfile");
  // Warnings and errors always reach standard error, so that a run without
  // a log leaves a trace: the processor's own and those of the conversion.
  FReport = std::make_unique<TConsoleReport>(FProgramName);
  FReport->SetLogOnStandardError(FLogFile == "-");
  FLogger.AddAppender(FReport->CommandLineAppender());
  TLog::Global().AddAppender(FReport->WarningAppender());
  // Two appenders write the same log file: the command line's own lines from info level up, and
  // the conversion's global log from warnings up.
  FLogAppender = std::make_unique<TFileLogAppender>(FLogFile);
  FLogAppender->SetLevelInfo();
  FLogger.AddAppender(*FLogAppender);
  FWarningAppender = std::make_unique<TFileLogAppender>(FLogFile);
  FWarningAppender->SetLevelWarn();
  TLog::Global().AddAppender(*FWarningAppender);
  return true;
}

std::string TCmdLineProcessor::GetOptionValue(const std::string& name) const {
  return platform::FindOptionValue(FArguments, name);
}
