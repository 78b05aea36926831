// Where a run's messages go: a log file (and, in subclasses, a window).
#pragma once

#include <string>

#include "platform/Object.h"

class TOutputer : public TObject {
public:
  // slot 0: binds the outputer to what it watches.
  virtual void Attach() = 0;
  // slot 1
  virtual void Clear() {}
  // slot 2: one line of the log file (when one is set).
  virtual void Output(const std::string& text);

  void SetLogFile(const std::string& path) { FLogFile = path; }
  const std::string& LogFile() const { return FLogFile; }

protected:
  std::string FLogFile;
};

// Milliseconds as "hh:mm:ss" (seconds rounded).
std::string FormatDuration(double milliseconds);
