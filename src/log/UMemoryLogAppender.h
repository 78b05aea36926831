// Keeps log lines in memory, optionally bounded: every 1001st append the
// text is cut to its last MaxChars characters, marked by a "......" prefix.
#pragma once

#include <cstdint>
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
  const std::vector<std::string>& Lines() const { return FLines; }

  // Size limit in characters; 0 means none.
  int32_t MaxChars = 0;

private:
  void CheckSize();

  std::vector<std::string> FLines;
  int32_t FAppendCount = 0;
};
