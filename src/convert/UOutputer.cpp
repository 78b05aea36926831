// Outputer base.
#include "convert/UOutputer.h"

#include <cmath>
#include <cstdio>

#include "log/UFileLogAppender.h"

void TOutputer::Output(const std::string& text) {
  // When no log file is set, the text is dropped.
  if (!FLogFile.empty())
    AppendLogLine(FLogFile, text);
}

std::string FormatDuration(double milliseconds) {
  // Negative durations count as 0; 3,725,400 ms rounds to 3,725 s, which prints as "01:02:05".
  const long long total = std::llround(std::max(milliseconds, 0.0) / 1000.0);
  char text[48];
  std::snprintf(text, sizeof text, "%.2lld:%.2lld:%.2lld", total / 3600, total / 60 % 60,
                total % 60);
  return text;
}
