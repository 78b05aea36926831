// The worker of one SQL window: a thread of its own that does everything
// the window asks of the database, on the window's own connection (a
// TSqlRunner), so the window's thread never runs a statement and never
// waits for one.
//
// Each request returns at once. Its answer comes back on the thread of
// the receiver it names, as a queued call, in the order the requests were
// made; an answer whose receiver is gone by then is dropped. Stop ends
// the statement running now (only this worker's) and every request made
// before it that still waits, which are answered as stopped; it may come
// from the window's thread at any time.
//
// Lifetime: made and destroyed on the window's thread. Destroying it
// stops what runs, drops what waits and joins the thread before the
// connection closes.
#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "db/USqlRunner.h"

class TDBConnection;

class TSqlWorker : public QObject {
  Q_OBJECT

public:
  // connection: not yet opened; owned. It opens on the worker's thread.
  explicit TSqlWorker(std::unique_ptr<TDBConnection> connection, QObject* parent = nullptr);
  ~TSqlWorker() override;

  using TResultPtr = std::shared_ptr<const TSqlResult>;
  using TRows = std::vector<TSqlRow>;

  // The error of a request that Stop ended before it began.
  static constexpr const char* kStopped = "interrupted";
  // Rows changed between two reports of a running script's total.
  static constexpr int64_t kAffectedStep = 1000;

  // The answers' receivers. An error is the engine's message; empty when
  // the request succeeded.
  // affected: the total of changed rows each time it passes a multiple of
  // kAffectedStep.
  void Run(QObject* receiver, std::string script, bool oneTransaction,
           std::function<void(int64_t total)> affected,
           std::function<void(const TSqlRunOutcome&)> done);
  void Count(QObject* receiver, TResultPtr result,
             std::function<void(int64_t count, const std::string& error)> done);
  void Fetch(QObject* receiver, TResultPtr result, int64_t offset, int count,
             std::function<void(TRows rows, const std::string& error)> done);
  void FetchAll(QObject* receiver, TResultPtr result,
                std::function<void(TRows rows, const std::string& error)> done);
  void Apply(QObject* receiver, TResultPtr result, std::vector<TSqlRowChange> changes,
             std::function<void(const TSqlApplyOutcome&)> done);

  void Stop();

private:
  // Whether Stop came after the request that saw stops Stops.
  bool StoppedSince(uint64_t stops) const;
  // Runs work on the worker's thread.
  void Post(std::function<void()> work);
  // Hands an answer to the receiver's thread; dropped when the receiver
  // is gone.
  static void Answer(QObject* receiver, std::function<void()> answer);

  QThread FThread;
  // Lives on FThread: the context of the work posted there.
  QObject* FContext;
  std::unique_ptr<TSqlRunner> FRunner;
  std::atomic<bool> FClosing{false};
  // Stops asked for so far.
  std::atomic<uint64_t> FStops{0};
};
