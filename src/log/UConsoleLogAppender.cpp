// Standard-error appender.
#include "log/UConsoleLogAppender.h"

#include <cstdio>

#include "platform/StatusLine.h"

void TConsoleLogAppender::Append(const std::string& line) {
  // "[error]\tmessage" becomes "Kestrelmoor: error: message".
  std::string text = line;
  // The bracketed level is rewritten only when "]\t" follows it; any other line gets just the
  // program name in front.
  if (text.starts_with('[')) {
    if (const size_t end = text.find("]\t"); end != std::string::npos)
      text = text.substr(1, end - 1) + ": " + text.substr(end + 2);
  }
  text = FProgramName + ": " + text + "\n";
  // The progress line is cleared first so that the message does not run into it.
  platform::ClearStatusLine();
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}
