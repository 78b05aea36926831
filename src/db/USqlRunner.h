// What one SQL window runs, on a connection of its own: a text statement
// by statement, the count and the pages of the rows it ends with, every
// row for a copy, and the grid's changes written back.
//
// No statement stays open between two calls: a query's rows are read
// again a page at a time by a statement that is finalised as soon as the
// page is read, so an open result holds no lock on the database and
// another process can write to it between pages.
//
// Threads: every call but Stop comes from one thread at a time (the
// window's worker). Stop may come from any thread at any time; it ends
// the statement running now on this runner's connection and no other.
// The connection opens at the first call and closes with the runner.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "db/UFieldValue.h"

class TDBConnection;

using TSqlRow = std::vector<TFieldValue>;

// What became of one statement of a run.
struct TSqlStatementOutcome {
  // The line of the text the statement starts on, counted from 1.
  int Line = 0;
  // Its first line, shortened (TSqlRunPolicy::Headline).
  std::string Headline;
  // Rows it changed; -1 when it changed none.
  int64_t Changes = -1;
  bool GaveRows = false;
  // The engine's message when it failed; empty when it ran.
  std::string Error;
};

// The rows a run ends with: those of its last statement that gives rows.
struct TSqlResult {
  // The statement as it ran.
  std::string Sql;
  std::vector<std::string> Columns;
  // A query that changes nothing and may stand inside another, and that
  // nothing ran after: its rows are counted and read a page at a time
  // when they are needed. The rows of any other statement were read as it
  // ran and are kept in Rows (at most kKeptRows of them).
  bool Paged = false;
  std::vector<TSqlRow> Rows;
  // Rows were read beyond kKeptRows and not kept.
  bool Truncated = false;
  // The status counts the rows (TSqlRunPolicy::CountsRecords).
  bool Countable = false;
  // The rows come from one table that tells them apart: they can be
  // changed, added and deleted.
  bool Editable = false;

  static constexpr size_t kKeptRows = 100000;
};

struct TSqlRunOutcome {
  std::vector<TSqlStatementOutcome> Statements;
  // Rows changed by all statements.
  int64_t Affected = 0;
  // The rows to show; nullptr when no statement gave rows.
  std::shared_ptr<const TSqlResult> Result;
  // The failure that ended the run (a statement's, or the connection's
  // when it could not open); empty when every statement ran.
  std::string Error;
  // The failure was Stop.
  bool Stopped = false;
  // The run was one transaction and the failure undid it whole.
  bool RolledBack = false;
  // The run was asked to be one transaction, but a statement of its own
  // began or ended one: what ran before it was committed there.
  int CommittedBeforeLine = 0;
};

// One change of the grid, to be written back.
struct TSqlRowChange {
  enum class TKind { Update, Insert, Delete };
  TKind Kind = TKind::Update;
  // The row as it was read (Update, Delete).
  TSqlRow Original;
  // The row as edited (Update, Insert).
  TSqlRow Values;
  // The columns a new row was given (Insert).
  std::vector<bool> Given;
};

struct TSqlApplyOutcome {
  // The changes written, in order, before the first that failed.
  size_t Applied = 0;
  // The failure's message; empty when every change was written.
  std::string Error;
};

class TSqlRunner {
public:
  // connection: not yet opened; owned.
  explicit TSqlRunner(std::unique_ptr<TDBConnection> connection);
  ~TSqlRunner();
  TSqlRunner(const TSqlRunner&) = delete;
  TSqlRunner& operator=(const TSqlRunner&) = delete;

  // Called with the total of changed rows after each statement that
  // changed rows, while the run goes on.
  using TAffected = std::function<void(int64_t total)>;

  // Runs every statement of the text in order (define lines are no SQL,
  // TSqlRunPolicy::WithoutDefineLines) until one fails. oneTransaction:
  // the statements run in one transaction, committed at the end and
  // rolled back whole when one fails or Stop ends the run (unless a
  // statement of the text begins or ends a transaction itself: from there
  // on the text's own transactions hold). Without it, a transaction the
  // text began and left open at a failure is rolled back, so that nothing
  // run later happens inside it. Never raises: failures are in the outcome.
  TSqlRunOutcome Run(const std::string& script, bool oneTransaction, const TAffected& affected);

  // The number of rows of the result. Each raises the engine's message.
  int64_t Count(const TSqlResult& result);
  // Up to count rows from offset on.
  std::vector<TSqlRow> Page(const TSqlResult& result, int64_t offset, int count);
  // Every row of the result.
  std::vector<TSqlRow> AllRows(const TSqlResult& result);
  // Writes the changes in order to the table the result's rows come from,
  // each on its own; stops at the first that fails. Never raises.
  TSqlApplyOutcome Apply(const TSqlResult& result, const std::vector<TSqlRowChange>& changes);

  // Ends the statement running now with "interrupted"; nothing when none
  // runs. Any thread.
  void Stop();

private:
  // Marks a call's work as running (Stop reaches it) for its lifetime.
  class TWork;
  // The open connection; connects first when it is not.
  TDBConnection& Connection();
  std::shared_ptr<TSqlResult> PagedResult(const std::string& sql, std::vector<std::string> columns);
  bool IsEditable(const std::string& sql);

  std::unique_ptr<TDBConnection> FConnection;
  // Held by Stop while it interrupts, and by a call while it starts or
  // ends its work: the handle is not closed under Stop.
  std::mutex FStopMutex;
  bool FWorking = false;
  int FBusyTimeoutMs = 0;
  std::atomic<bool> FStopRequested{false};
};
