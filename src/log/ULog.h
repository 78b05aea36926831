// The process-wide registry of loggers by name (no regard to case). Loggers
// are created on first use and live until the process ends.
#pragma once

#include <string>

#include "log/ULogger.h"

class TLog {
public:
  static TLogger& GetLogger(const std::string& name);
  // The logger almost every message goes to.
  static TLogger& Global() { return GetLogger("Global"); }
};
