// Logging user-interface service.
#include "log/ULogUserInterface.h"

#include <cstdio>

#include "log/ULog.h"

void TLogUserInterface::ShowMessage(const std::string& text) {
  TLog::Global().Info(text);
}

bool TLogUserInterface::Confirm(const std::string& text, bool defaultAnswer) {
  // The log shows the question together with the answer the run takes, since nobody is asked.
  TLog::Global().Info(text + (defaultAnswer ? " (yes)" : " (no)"));
  return defaultAnswer;
}

void TLogUserInterface::ShowError(const std::string& text) {
  TLog::Global().Error(text);
  // The error also goes to standard error, so it shows even when no appender is attached.
  std::fprintf(stderr, "%s\n", text.c_str());
}
