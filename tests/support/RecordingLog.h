// Collects the lines a logger receives during a test.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "log/ULog.h"
#include "log/ULogAppender.h"

namespace testsupport {

class RecordingLog : public TLogAppender {
public:
  explicit RecordingLog(TLogger& logger = TLog::Global()) : FLogger(logger) {
    FLogger.AddAppender(*this);
  }
  ~RecordingLog() override { FLogger.RemoveAppender(*this); }

  void Append(const std::string& line) override { lines.push_back(line); }

  // Lines that start with prefix (a level tag and the start of a message).
  int Count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const auto& line) { return line.rfind(prefix, 0) == 0; }));
  }
  bool Has(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  std::vector<std::string> lines;

private:
  TLogger& FLogger;
};

} // namespace testsupport
