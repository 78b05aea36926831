// Level tags and message delivery.
#include "log/ULogger.h"

#include <algorithm>

#include "log/ULogAppender.h"

const char* LevelTag(int level) {
  switch (level) {
  case llInfo:
    return "[info]\t";
  case llWarn:
    return "[warn]\t";
  case llError:
    return "[error]\t";
  case llFatal:
    return "[fatal]\t";
  default:
    return "[debug]\t";
  }
}

void TLogger::AddAppender(TLogAppender& appender) {
  const std::lock_guard lock(FMutex);
  FAppenders.push_back(&appender);
}

void TLogger::RemoveAppender(TLogAppender& appender) {
  const std::lock_guard lock(FMutex);
  // std::erase drops every entry equal to this pointer, so one call also undoes repeated
  // attachments.
  std::erase(FAppenders, &appender);
}

void TLogger::Log(int level, const std::string& text) {
  const std::lock_guard lock(FMutex);
  std::string line;
  // Copy the list: an appender may detach itself while writing.
  const std::vector<TLogAppender*> appenders = FAppenders;
  for (TLogAppender* appender : appenders) {
    if (appender->MinLevel > level)
      continue;
    // The line is built only for the first appender that accepts the level; when every appender
    // filters it out, no string is made. Example: an info message with appenders at MinLevel 2 and
    // 0 skips the first, and the second gets "[info]\t" + text.
    if (line.empty())
      line = std::string(LevelTag(level)) + text;
    appender->Append(line);
  }
}
