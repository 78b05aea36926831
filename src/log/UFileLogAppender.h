// Writes log lines to a text file, one open-append-close per line so that
// another program can read the log while the process runs.
#pragma once

#include <string>

#include "log/ULogAppender.h"

// Appends "[" + local time "yyyy-mm-dd hh:mm:ss:zzz" + "] " + text + CR LF
// to the file, creating it when missing. An empty file name does nothing;
// a file that cannot be written raises EInOutError. The name "-" is
// standard error, where the line ends with LF alone.
void AppendLogLine(const std::string& fileName, const std::string& text);

class TFileLogAppender : public TLogAppender {
public:
  explicit TFileLogAppender(std::string fileName) : FFileName(std::move(fileName)) {}

  void Append(const std::string& line) override { AppendLogLine(FFileName, line); }

  const std::string& FileName() const { return FFileName; }

private:
  std::string FFileName;
};
