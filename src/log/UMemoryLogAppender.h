// Keeps log lines in memory, optionally bounded: every 1001st append the
// text is cut to its last MaxChars characters, marked by a "......" prefix.
// Any thread may append while another reads the text.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "log/ULogAppender.h"

class TMemoryLogAppender : public TLogAppender {
public:
  explicit TMemoryLogAppender(int32_t maxChars = 0) : MaxChars(maxChars) {}

  // Adds local time "yyyy-mm-dd hh:mm:ss:zzz" + TAB + line, then CheckSize.
  void Append(const std::string& line) override;

  // Every entry followed by CR LF.
  std::string GetText() const;
  void Clear();
  std::vector<std::string> Lines() const;

  // Size limit in characters; 0 means none.
  int32_t MaxChars = 0;

private:
  void CheckSize();
  std::string Text() const;

  mutable std::mutex FMutex;
  std::vector<std::string> FLines;
  int32_t FAppendCount = 0;
};
