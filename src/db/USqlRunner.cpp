// The SQL window's work on its own connection.
#include "db/USqlRunner.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "db/UDBConnection.h"
#include "db/UDBError.h"
#include "db/UDBQuery.h"
#include "db/USqlRowEditor.h"
#include "db/USqlRunPolicy.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"

namespace {

using TStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Reads the current row, so it is valid only after sqlite3_step has returned SQLITE_ROW.
TSqlRow RowOf(sqlite3_stmt* statement) {
  const int count = sqlite3_column_count(statement);
  TSqlRow row;
  row.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    row.push_back(ColumnValue(statement, i));
  return row;
}

// A column that SQLite gives no name gets an empty one, so the names stay aligned with the
// positions.
std::vector<std::string> ColumnsOf(sqlite3_stmt* statement) {
  std::vector<std::string> columns;
  for (int i = 0; i < sqlite3_column_count(statement); ++i) {
    const char* name = sqlite3_column_name(statement, i);
    columns.emplace_back(name ? name : "");
  }
  return columns;
}

// Whether the text after a statement holds another one. A text that does
// not compile holds one, too: it will fail in its turn.
bool AnotherFollows(sqlite3* db, const char* tail, const char* end) {
  // Compiles just the first statement of the tail. A tail of only blanks and comments compiles to
  // SQLITE_OK with no statement, which means nothing follows.
  if (!tail || tail >= end)
    return false;
  sqlite3_stmt* next = nullptr;
  const int rc = sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &next, nullptr);
  const bool follows = rc != SQLITE_OK || next != nullptr;
  sqlite3_finalize(next);
  return follows;
}

// Counts the newlines before at; at must point into text or at its end.
int LineAt(const std::string& text, const char* at) {
  return 1 + static_cast<int>(std::count(text.data(), at, '\n'));
}

} // namespace

// A call's work: Stop reaches it while it lives, and it begins without a
// stop left over from an earlier call.
class TSqlRunner::TWork {
public:
  // The stop flag is reset under the mutex that Stop takes, so a Stop from an earlier call cannot
  // cancel this one. FWorking tells Stop whether there is work to interrupt.
  explicit TWork(TSqlRunner& runner) : FRunner(runner) {
    const std::lock_guard lock(FRunner.FStopMutex);
    FRunner.FStopRequested = false;
    FRunner.FWorking = true;
  }
  ~TWork() {
    const std::lock_guard lock(FRunner.FStopMutex);
    FRunner.FWorking = false;
  }
  TWork(const TWork&) = delete;
  TWork& operator=(const TWork&) = delete;

private:
  TSqlRunner& FRunner;
};

TSqlRunner::TSqlRunner(std::unique_ptr<TDBConnection> connection)
    : FConnection(std::move(connection)) {}

// Releasing the connection under the mutex keeps a concurrent Stop from using it while it is
// destroyed.
TSqlRunner::~TSqlRunner() {
  const std::lock_guard lock(FStopMutex);
  FConnection.reset();
}

// Connects on first use and again after a disconnect. Holding the mutex keeps Stop from seeing or
// interrupting a connection that is only half set up.
TDBConnection& TSqlRunner::Connection() {
  if (!FConnection->Connected()) {
    const std::lock_guard lock(FStopMutex);
    FConnection->Connect();
    // A database another process holds is waited for as the connection's
    // option says, but not past a Stop.
    FBusyTimeoutMs = platform::TryStrToInt(FConnection->Option("BusyTimeout"))
                         .value_or(TDBConnection::kDefaultBusyTimeout);
    sqlite3_busy_handler(
        FConnection->Handle(),
        [](void* self, int tries) {
          // Returning 0 makes SQLite give up with SQLITE_BUSY. tries counts the earlier calls, so
          // a timeout of 1000 ms allows 50 sleeps of 20 ms (tries 0 to 49), and a Stop ends the
          // wait at the next call.
          const auto& runner = *static_cast<const TSqlRunner*>(self);
          constexpr int kStepMs = 20;
          if (runner.FStopRequested || tries * kStepMs >= runner.FBusyTimeoutMs)
            return 0;
          std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
          return 1;
        },
        this);
  }
  return *FConnection;
}

// Outside a call, this only sets the flag, and the next TWork clears it.
void TSqlRunner::Stop() {
  const std::lock_guard lock(FStopMutex);
  FStopRequested = true;
  if (FWorking && FConnection && FConnection->Connected())
    FConnection->Interrupt();
}

// Compiles the query without running it; any error means the rows cannot be written back.
bool TSqlRunner::IsEditable(const std::string& sql) {
  try {
    TDBQuery query(&Connection());
    query.SetSQL(sql);
    query.Prepare();
    return TSqlRowEditor::ForResult(Connection(), query) != nullptr;
  } catch (const std::exception&) {
    return false;
  }
}

// Holds no rows: Count and Page run the statement again for each request.
std::shared_ptr<TSqlResult> TSqlRunner::PagedResult(const std::string& sql,
                                                    std::vector<std::string> columns) {
  auto result = std::make_shared<TSqlResult>();
  result->Sql = sql;
  result->Columns = std::move(columns);
  result->Paged = true;
  result->Countable = TSqlRunPolicy::CountsRecords(sql);
  result->Editable = IsEditable(sql);
  return result;
}

// Statements are compiled one at a time from the text, and each runs to its end before the next is
// compiled. This lets a statement use a table that an earlier one in the same text created.
TSqlRunOutcome TSqlRunner::Run(const std::string& script, bool oneTransaction,
                               const TAffected& affected) {
  const TWork work(*this);
  TSqlRunOutcome outcome;
  sqlite3* db = nullptr;
  try {
    db = Connection().Handle();
  } catch (const std::exception& error) {
    outcome.Error = error.what();
    return outcome;
  }
  // When autocommit is off, the caller's transaction is already open. Nothing is wrapped then, and
  // the text's statements join that transaction.
  const bool inTransactionBefore = !sqlite3_get_autocommit(db);
  bool wrapping = oneTransaction && !inTransactionBefore;
  if (wrapping && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
    outcome.Error = sqlite3_errmsg(db);
    return outcome;
  }

  const std::string text = TSqlRunPolicy::WithoutDefineLines(script);
  const char* next = text.c_str();
  const char* const end = next + text.size();
  const auto fail = [&](TSqlStatementOutcome& statement, const std::string& message, int code) {
    statement.Error = message;
    outcome.Error = message;
    outcome.Stopped = code == SQLITE_INTERRUPT || FStopRequested;
  };
  while (next < end) {
    TSqlStatementOutcome statement;
    // The line is taken at the first token, past leading comments, so a message points at the
    // statement and not at a comment above it.
    const char* start = next + TSqlRunPolicy::LeadingLength({next, static_cast<size_t>(end - next)});
    statement.Line = LineAt(text, std::min(start, end));
    sqlite3_stmt* prepared = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, next, static_cast<int>(end - next), &prepared, &tail);
    TStatement owned(prepared, &sqlite3_finalize);
    // A statement that fails to compile has no SQL text of its own, so its headline comes from the
    // remaining text.
    if (rc != SQLITE_OK) {
      statement.Headline = TSqlRunPolicy::Headline({next, static_cast<size_t>(end - next)});
      fail(statement, sqlite3_errmsg(db), sqlite3_extended_errcode(db));
      outcome.Statements.push_back(std::move(statement));
      break;
    }
    if (!owned) // only blanks and comments were left
      break;
    const std::string sql = sqlite3_sql(prepared);
    statement.Headline = TSqlRunPolicy::Headline(sql);

    // The wrapper is committed before a BEGIN, COMMIT or similar statement in the text runs.
    // CommittedBeforeLine records from which line on the wrapper no longer applies.
    if (wrapping && TSqlRunPolicy::ControlsTransaction(sql)) {
      // The text keeps its own transactions: what ran so far is kept.
      if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(statement, sqlite3_errmsg(db), sqlite3_extended_errcode(db));
        outcome.Statements.push_back(std::move(statement));
        break;
      }
      wrapping = false;
      outcome.CommittedBeforeLine = statement.Line;
    }

    const bool givesRows = sqlite3_column_count(prepared) > 0;
    // Only the last statement, if it is read-only, nestable and gives rows, is deferred. It is
    // finalized before PagedResult compiles it again. A rows-giving statement earlier in the text
    // runs now and keeps at most kKeptRows rows.
    if (givesRows && sqlite3_stmt_readonly(prepared) && TSqlRunPolicy::Nestable(sql) &&
        !AnotherFollows(db, tail, end)) {
      // The last word of the text: its rows are read when they are shown.
      std::vector<std::string> columns = ColumnsOf(prepared);
      owned.reset();
      outcome.Result = PagedResult(sql, std::move(columns));
      statement.GaveRows = true;
      outcome.Statements.push_back(std::move(statement));
      break;
    }

    std::shared_ptr<TSqlResult> rows;
    if (givesRows) {
      rows = std::make_shared<TSqlResult>();
      rows->Sql = sql;
      rows->Columns = ColumnsOf(prepared);
    }
    const sqlite3_int64 before = sqlite3_total_changes64(db);
    int step;
    // Rows past kKeptRows are still stepped through and only mark the result truncated, so the
    // statement always runs to its end.
    while ((step = sqlite3_step(prepared)) == SQLITE_ROW) {
      if (!rows)
        continue;
      if (rows->Rows.size() < TSqlResult::kKeptRows)
        rows->Rows.push_back(RowOf(prepared));
      else
        rows->Truncated = true;
    }
    if (step != SQLITE_DONE) {
      fail(statement, sqlite3_errmsg(db), sqlite3_extended_errcode(db));
      outcome.Statements.push_back(std::move(statement));
      break;
    }
    // sqlite3_changes keeps an earlier statement's count after one that
    // changes nothing: only a statement that moved the total changed rows.
    if (sqlite3_total_changes64(db) != before && sqlite3_changes64(db) > 0) {
      statement.Changes = sqlite3_changes64(db);
      outcome.Affected += statement.Changes;
      if (affected)
        affected(outcome.Affected);
    }
    // A later statement's rows replace an earlier result, so the last rows-giving statement is the
    // one shown.
    if (rows) {
      rows->Countable = TSqlRunPolicy::CountsRecords(sql);
      statement.GaveRows = true;
      outcome.Result = std::move(rows);
    }
    outcome.Statements.push_back(std::move(statement));
    // A tail equal to next means nothing was consumed, so looping again would never end.
    if (!tail || tail == next)
      break;
    next = tail;
  }

  // On success, the wrapper is committed. If that commit fails, the wrapper is rolled back and the
  // commit's message is reported.
  if (outcome.Error.empty()) {
    if (wrapping && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
      outcome.Error = sqlite3_errmsg(db);
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      outcome.RolledBack = true;
    }
    return outcome;
  }
  if (wrapping) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    outcome.RolledBack = true;
  } else if (!inTransactionBefore && !sqlite3_get_autocommit(db)) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return outcome;
}

// Held rows are counted directly. A paged result runs count(*) over its statement, which costs one
// more full run.
int64_t TSqlRunner::Count(const TSqlResult& result) {
  if (!result.Paged)
    return static_cast<int64_t>(result.Rows.size());
  const TWork work(*this);
  TDBQuery query(&Connection());
  query.SetSQL(TSqlRunPolicy::CountSql(result.Sql));
  query.Open();
  return query.FieldValue(0).Integer;
}

std::vector<TSqlRow> TSqlRunner::Page(const TSqlResult& result, int64_t offset, int count) {
  std::vector<TSqlRow> rows;
  if (!result.Paged) {
    // The offset is clamped into the held rows, and a negative count gives none. With 100 rows,
    // offset 90 and count 20, rows 90 to 99 are returned.
    const auto first = static_cast<size_t>(std::clamp<int64_t>(offset, 0, static_cast<int64_t>(result.Rows.size())));
    const size_t last = std::min(result.Rows.size(), first + static_cast<size_t>(std::max(count, 0)));
    rows.assign(result.Rows.begin() + static_cast<std::ptrdiff_t>(first),
                result.Rows.begin() + static_cast<std::ptrdiff_t>(last));
    return rows;
  }
  const TWork work(*this);
  TDBQuery query(&Connection());
  query.SetSQL(TSqlRunPolicy::PageSql(result.Sql));
  // A negative LIMIT means no limit to SQLite, which AllRows relies on when it passes -1.
  query.BindInt64(1, count);
  query.BindInt64(2, offset);
  for (query.Open(); !query.Eof(); query.Next()) {
    TSqlRow row;
    row.reserve(result.Columns.size());
    for (size_t i = 0; i < result.Columns.size(); ++i)
      row.push_back(query.FieldValue(static_cast<int>(i)));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<TSqlRow> TSqlRunner::AllRows(const TSqlResult& result) {
  if (!result.Paged)
    return result.Rows;
  return Page(result, 0, -1);
}

// Changes are applied in the order given, and no transaction is opened here. When one fails, the
// earlier ones stay, and Applied tells how many succeeded.
TSqlApplyOutcome TSqlRunner::Apply(const TSqlResult& result,
                                   const std::vector<TSqlRowChange>& changes) {
  const TWork work(*this);
  TSqlApplyOutcome outcome;
  try {
    TDBQuery query(&Connection());
    query.SetSQL(result.Sql);
    query.Prepare();
    // The editor is built again from the result's SQL against the current table, not kept from
    // when the result was shown.
    const std::unique_ptr<TSqlRowEditor> editor = TSqlRowEditor::ForResult(Connection(), query);
    if (!editor)
      throw Exception("The rows of this result cannot be written back.");
    for (const TSqlRowChange& change : changes) {
      switch (change.Kind) {
      case TSqlRowChange::TKind::Update:
        editor->Update(change.Original, change.Values);
        break;
      case TSqlRowChange::TKind::Insert:
        editor->Insert(change.Values, change.Given);
        break;
      case TSqlRowChange::TKind::Delete:
        editor->Delete(change.Original);
        break;
      }
      ++outcome.Applied;
    }
  } catch (const std::exception& error) {
    outcome.Error = error.what();
  }
  return outcome;
}
