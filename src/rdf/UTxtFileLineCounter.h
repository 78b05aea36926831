// Counts the lines of a text file by counting line feeds, without decoding.
#pragma once

#include <string>

class TTxtFileLineCounter {
public:
  // Line feeds in the file's encoding (a UTF-16 unit 0A 00 or 00 0A at an
  // even offset, else the byte 0A), plus one for a last line without one.
  // 0 for an empty file or one that cannot be opened.
  static int CountLines(const std::string& fileName);
};
