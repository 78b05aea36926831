// The SQL window's worker thread.
#include "ui/USqlWorker.h"

#include "db/UDBConnection.h"

TSqlWorker::TSqlWorker(std::unique_ptr<TDBConnection> connection, QObject* parent)
    : QObject(parent), FContext(new QObject),
      FRunner(std::make_unique<TSqlRunner>(std::move(connection))) {
  FThread.setObjectName("SqlWorker");
  // Work posted to FContext runs on FThread because the context is moved there before the thread
  // starts; FContext has no parent, since Qt will not move an object that has one.
  FContext->moveToThread(&FThread);
  FThread.start();
}

TSqlWorker::~TSqlWorker() {
  // FClosing is set first, so work still queued when the loop ends is dropped by Post's check
  // rather than run against a runner being torn down.
  FClosing = true;
  // Ends the running statement, so that wait below does not block until that statement finishes.
  FRunner->Stop();
  FThread.quit();
  FThread.wait();
  // Its thread has ended: nothing runs on it any more.
  delete FContext;
}

void TSqlWorker::Post(std::function<void()> work) {
  QMetaObject::invokeMethod(
      FContext,
      [this, work = std::move(work)] {
        // Work that was waiting when the window closed is dropped.
        if (!FClosing)
          work();
      },
      Qt::QueuedConnection);
}

// The receiver is the invocation's context, so the answer runs on the receiver's thread in the
// order it was queued.
void TSqlWorker::Answer(QObject* receiver, std::function<void()> answer) {
  QMetaObject::invokeMethod(receiver, std::move(answer), Qt::QueuedConnection);
}

void TSqlWorker::Stop() {
  // Each request takes a snapshot of FStops when it is made; raising the counter makes every
  // earlier request that has not yet begun see StoppedSince as true.
  ++FStops;
  FRunner->Stop();
}

bool TSqlWorker::StoppedSince(uint64_t stops) const {
  // Any number of Stops since the snapshot counts: 3 Stops after a snapshot of 5 give 8, which
  // differs from 5.
  return FStops != stops;
}

void TSqlWorker::Run(QObject* receiver, std::string script, bool oneTransaction,
                     std::function<void(int64_t total)> affected,
                     std::function<void(const TSqlRunOutcome&)> done) {
  // stops is read on the caller's thread when the request is made, not when it begins, so a Stop
  // in between ends it before its statement runs.
  Post([this, receiver, script = std::move(script), oneTransaction, affected = std::move(affected),
        done = std::move(done), stops = FStops.load()] {
    if (StoppedSince(stops)) {
      TSqlRunOutcome stopped;
      stopped.Error = kStopped;
      stopped.Stopped = true;
      Answer(receiver, [done, stopped] { done(stopped); });
      return;
    }
    int64_t reported = 0;
    auto outcome = std::make_shared<TSqlRunOutcome>(
        FRunner->Run(script, oneTransaction, [&](int64_t total) {
          // The total is reported only when it crosses into a new multiple of kAffectedStep: from
          // reported 0, a total of 999 gives 0 == 0 and is skipped; 1500 gives 1 != 0 and is
          // reported; 1800 is skipped; 2100 is reported.
          if (!affected || total / kAffectedStep == reported / kAffectedStep)
            return;
          reported = total;
          Answer(receiver, [affected, total] { affected(total); });
        }));
    // The outcome is held by a shared pointer, so the queued answer captures the pointer and the
    // caller gets the outcome by reference.
    Answer(receiver, [done, outcome] { done(*outcome); });
  });
}

void TSqlWorker::Count(QObject* receiver, TResultPtr result,
                       std::function<void(int64_t count, const std::string& error)> done) {
  Post([this, receiver, result = std::move(result), done = std::move(done),
        stops = FStops.load()] {
    // Count and error start as the stopped answer; error is cleared only when the request runs,
    // and a thrown failure's message replaces it while the count stays -1.
    int64_t count = -1;
    std::string error = kStopped;
    if (!StoppedSince(stops)) {
      error.clear();
      try {
        count = FRunner->Count(*result);
      } catch (const std::exception& failure) {
        error = failure.what();
      }
    }
    Answer(receiver, [done, count, error] { done(count, error); });
  });
}

void TSqlWorker::Fetch(QObject* receiver, TResultPtr result, int64_t offset, int count,
                       std::function<void(TRows rows, const std::string& error)> done) {
  Post([this, receiver, result = std::move(result), offset, count, done = std::move(done),
        stops = FStops.load()] {
    // The rows sit behind a shared pointer so the queued answer, which must be copyable, can still
    // move them into done.
    auto rows = std::make_shared<TRows>();
    std::string error = kStopped;
    if (!StoppedSince(stops)) {
      error.clear();
      try {
        *rows = FRunner->Page(*result, offset, count);
      } catch (const std::exception& failure) {
        error = failure.what();
      }
    }
    Answer(receiver, [done, rows, error] { done(std::move(*rows), error); });
  });
}

void TSqlWorker::FetchAll(QObject* receiver, TResultPtr result,
                          std::function<void(TRows rows, const std::string& error)> done) {
  Post([this, receiver, result = std::move(result), done = std::move(done),
        stops = FStops.load()] {
    auto rows = std::make_shared<TRows>();
    std::string error = kStopped;
    if (!StoppedSince(stops)) {
      error.clear();
      try {
        *rows = FRunner->AllRows(*result);
      } catch (const std::exception& failure) {
        error = failure.what();
      }
    }
    Answer(receiver, [done, rows, error] { done(std::move(*rows), error); });
  });
}

void TSqlWorker::Apply(QObject* receiver, TResultPtr result, std::vector<TSqlRowChange> changes,
                       std::function<void(const TSqlApplyOutcome&)> done) {
  Post([this, receiver, result = std::move(result), changes = std::move(changes),
        done = std::move(done), stops = FStops.load()] {
    TSqlApplyOutcome outcome;
    // A stopped Apply writes nothing, and its outcome carries only the kStopped error.
    if (StoppedSince(stops))
      outcome.Error = kStopped;
    else
      outcome = FRunner->Apply(*result, changes);
    Answer(receiver, [done, outcome] { done(outcome); });
  });
}
