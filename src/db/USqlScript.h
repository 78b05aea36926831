// Runs the statements of a text one after the other on a connection, as an
// SQL window or a script file needs them: it tells how many rows each
// statement changed and hands every statement that gives rows to a
// receiver, which reads them in its own time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TDBConnection;

class TSqlScript {
public:
  // The connection is not owned.
  explicit TSqlScript(TDBConnection& connection) : FConnection(connection) {}

  // Called after each statement that changed rows, with their number
  // (rows changed by triggers not counted).
  std::function<void(int64_t rows)> OnAffected;
  // Called, in its turn, with the text of each statement that gives result
  // columns; the receiver opens it. Without a receiver such a statement is
  // run to its end and its rows dropped. What the receiver raises counts as
  // that statement's failure.
  std::function<void(const std::string& statement)> OnResult;

  // Runs the statements in order and raises the engine's message of the
  // first that fails; the statements after it do not run. A transaction
  // that the script opened and left open at the failure is rolled back, so
  // that nothing run later happens inside it.
  void Execute(const std::string& sql);

private:
  TDBConnection& FConnection;
};
