// A named logger: an ordered list of attached appenders (not owned). Every
// message goes to each appender whose minimum level allows it. Threads may
// log at once: one message is delivered whole before the next.
#pragma once

#include <mutex>
#include <string>
#include <vector>

class TLogAppender;

enum TLogLevel : int {
  llDebug = 0,
  llInfo = 1,
  llWarn = 2,
  llError = 3,
  llFatal = 4,
};

// "[debug]\t" … "[fatal]\t"; a level outside 1 … 4 is tagged as debug.
const char* LevelTag(int level);

class TLogger {
public:
  // Appends to the list; attaching twice delivers twice.
  void AddAppender(TLogAppender& appender);
  // Detaches every attachment of the appender (before it is freed).
  void RemoveAppender(TLogAppender& appender);

  void Debug(const std::string& text) { Log(llDebug, text); }
  void Info(const std::string& text) { Log(llInfo, text); }
  void Warn(const std::string& text) { Log(llWarn, text); }
  void Error(const std::string& text) { Log(llError, text); }
  void Fatal(const std::string& text) { Log(llFatal, text); }

  // Hands tag + text to every appender, in the order of attachment, whose
  // MinLevel is not above level.
  void Log(int level, const std::string& text);

private:
  // Recursive: an appender may log to its own logger while it writes.
  std::recursive_mutex FMutex;
  std::vector<TLogAppender*> FAppenders;
};
