// What a loader skipped, repaired or cut short while reading its file: one
// warning per place, with the file name, line, column and a short reason.
// The first 100 go to the log at warning level, then only their number.
// Reading the file again from its start (a further pass over a large file)
// neither logs nor counts the same places twice.
#pragma once

#include <string>
#include <string_view>
#include <utility>

class TRdfWarnings {
public:
  static constexpr int kLoggedWarnings = 100;

  explicit TRdfWarnings(std::string fileName) : FFileName(std::move(fileName)) {}

  // line and column count from 1; column in characters, 0 when only the
  // line is known.
  void Add(int line, int column, std::string_view reason);
  // Reading starts again at the beginning of the file.
  void Restart();
  // The reading reached the end of the file: the number of warnings is
  // logged once when not all of them were.
  void InputEnded();

  int Count() const { return FCount; }

private:
  using TPlace = std::pair<int, int>; // line, column

  std::string FFileName;
  int FCount = 0;
  TPlace FReached{0, 0}; // the furthest place warned about in this pass
  TPlace FCounted{0, 0}; // places up to here were counted by an earlier pass
  bool FTotalLogged = false;
};
