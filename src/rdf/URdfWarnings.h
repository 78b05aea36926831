// What a loader skipped, repaired or cut short while reading its file: one
// warning per place, with the file name, line, column and a short reason.
// The first 100 go to the log at warning level, then only their number.
// Reading the file again from its start (a further pass over a large file)
// neither logs nor counts the same places twice.
//
// A batch loaded ahead, on a thread of its own, holds its warnings: they
// are logged and counted when its rows are taken, in the order they arose,
// and leave no trace when the batch is dropped unread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TRdfWarnings {
public:
  static constexpr int kLoggedWarnings = 100;
  // Warnings kept to be shown where the user looks (First).
  static constexpr size_t kKeptWarnings = 5;

  explicit TRdfWarnings(std::string fileName) : FFileName(std::move(fileName)) {}

  // line and column count from 1; column in characters, 0 when only the
  // line is known.
  void Add(int line, int column, std::string_view reason);
  // Reading starts again at the beginning of the file.
  void Restart();
  // The reading reached the end of the file: the number of warnings is
  // logged once when not all of them were.
  void InputEnded();

  // The warnings logged and counted so far (held ones not among them).
  int Count() const { return FShown.Count; }
  // The first of them (at most kKeptWarnings), each as "line L, column C:
  // reason", without the file name.
  const std::vector<std::string>& First() const { return FFirst; }
  // The lines logged so far, as they were logged.
  const std::vector<std::string>& Logged() const { return FLogged; }

  // From now on warnings are held instead of logged.
  void Hold();
  // The number of warnings held.
  size_t Held() const { return FHeld.size(); }
  // Logs and counts the first count of the held warnings.
  void Release(size_t count);
  // Forgets the held warnings as if they had never arisen, and stops holding.
  void Drop();

private:
  using TPlace = std::pair<int, int>; // line, column

  // The state that one more warning (or the closing total) leaves.
  struct TState {
    int Count = 0;
    TPlace Reached{0, 0}; // the furthest place warned about in this pass
    bool TotalLogged = false;
  };
  struct THeldWarning {
    std::string Line;  // empty: counted, not logged
    std::string Place; // line, column and reason
    TState After;
  };

  // Logs line now, or holds it; place is kept among the first.
  void Emit(std::string line, std::string place = {});
  void Show(const std::string& line, std::string place);

  std::string FFileName;
  TState FState;         // with the held warnings
  TState FShown;         // without them
  TPlace FCounted{0, 0}; // places up to here were counted by an earlier pass
  bool FHolding = false;
  std::vector<THeldWarning> FHeld;
  std::vector<std::string> FFirst;
  std::vector<std::string> FLogged;
};
