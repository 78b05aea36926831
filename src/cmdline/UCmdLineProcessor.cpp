// Command-line processor base.
#include "cmdline/UCmdLineProcessor.h"

#include "log/UConsoleLogAppender.h"
#include "log/UFileLogAppender.h"
#include "log/ULog.h"
#include "platform/CommandLine.h"
#include "platform/Text.h"

TCmdLineProcessor::TCmdLineProcessor() : FLogger(TLog::GetLogger("cmdline")) {}

TCmdLineProcessor::~TCmdLineProcessor() {
  if (FLogAppender)
    FLogger.RemoveAppender(*FLogAppender);
  if (FWarningAppender)
    TLog::Global().RemoveAppender(*FWarningAppender);
  if (FErrorAppender) {
    FLogger.RemoveAppender(*FErrorAppender);
    TLog::Global().RemoveAppender(*FErrorAppender);
  }
}

bool TCmdLineProcessor::Run() {
  try {
    return Init() && Execute();
  } catch (const std::exception& error) {
    FLogger.Error(error.what());
    return false;
  }
}

bool TCmdLineProcessor::Init() {
  if (platform::ParamCount() < 1)
    return false;
  for (int i = 1; i <= platform::ParamCount(); ++i)
    FArguments.push_back(platform::ParamStr(i));
  FLogFile = GetOptionValue("logfile");
  // Errors always reach standard error, so a run without a log leaves a
  // trace: the processor's own and those of the conversion.
  FErrorAppender = std::make_unique<TConsoleLogAppender>(FProgramName);
  FErrorAppender->SetLevelError();
  FLogger.AddAppender(*FErrorAppender);
  TLog::Global().AddAppender(*FErrorAppender);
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
