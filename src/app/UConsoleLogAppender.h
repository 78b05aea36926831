// Writes log lines to standard error, one line each, without a time stamp.
#pragma once

#include "app/ULogAppender.h"

class TConsoleLogAppender : public TLogAppender {
public:
  void Append(const std::string& line) override;
};
