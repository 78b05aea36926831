// An appender receives the formatted lines of the loggers it is attached to,
// from its minimum level up, and decides where they go.
#pragma once

#include <cstdint>
#include <string>

class TLogAppender {
public:
  virtual ~TLogAppender() = default;

  // slot 0: receives one line (level tag + message).
  virtual void Append(const std::string& line) = 0;

  void SetLevelDebug() { MinLevel = 0; }
  void SetLevelInfo() { MinLevel = 1; }
  void SetLevelWarn() { MinLevel = 2; }
  void SetLevelError() { MinLevel = 3; }

  // The lowest level this appender writes.
  uint8_t MinLevel = 0;
};
