// Writes log lines to standard error as a command-line program does:
// "Kestrelmoor: error: message", one line each, no time stamp. A progress
// line on the terminal is cleared first.
#pragma once

#include <string>

#include "log/ULogAppender.h"

class TConsoleLogAppender : public TLogAppender {
public:
  explicit TConsoleLogAppender(std::string programName) : FProgramName(std::move(programName)) {}
  void Append(const std::string& line) override;

private:
  std::string FProgramName;
};
