// Process-wide cache of line counts, keyed by file name (without regard to
// case) and the file's last-write time: a rewritten file is counted again.
#pragma once

#include <string>

class TFileLineCountCache {
public:
  static int GetLineCount(const std::string& fileName);
};
