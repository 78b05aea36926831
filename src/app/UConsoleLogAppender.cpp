// Standard-error appender.
#include "app/UConsoleLogAppender.h"

#include <cstdio>

void TConsoleLogAppender::Append(const std::string& line) {
  std::string text = line;
  // "[error]\tmessage" reads better on a terminal as "[error] message".
  if (const size_t tab = text.find('\t'); tab != std::string::npos)
    text[tab] = ' ';
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}
