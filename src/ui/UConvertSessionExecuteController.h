// The execution page: runs the session through the session executor, with
// the progress on the page's bar and labels and the output in its text
// box; the log file gets the same lines as a run from the command line.
//
// The run goes on a thread of its own (StartConversion): the window's
// thread only receives its progress and output, as queued calls, and can
// always repaint and stop it. Nothing else touches the session, the
// executor or the destination while the run goes on (the wizard's window
// is modal and its other pages are not shown).
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "ui/UDataConvertController.h"

class QObject;
class QThread;
class TConvertOutputer;
class TLogAppender;
class TConvertSession;
class TConvertSessionExecutor;
class TConvertSessionObjectFactory;
class TProgressConvertOutputer;
class TQtOutputPage;
class TQtProgressView;

class TConvertSessionExecuteController : public TDataConvertController {
public:
  // The factory (not owned) makes the executor and the log outputer.
  explicit TConvertSessionExecuteController(TConvertSessionObjectFactory& factory);
  ~TConvertSessionExecuteController() override;

  // The package must be a TConvertExecuteUIPackage; the outputer is bound
  // to its controls.
  void CreateView() override;
  // slot 6: false when the databases cannot be reached or the run failed
  // as a whole. Runs on the calling thread.
  virtual bool RunConversion();
  // RunConversion on a thread of its own; returns at once. done is called
  // on this thread with its result when the run has ended.
  void StartConversion(std::function<void(bool succeeded)> done);

  // The session (not owned), also given to the executor.
  void SetSession(TConvertSession* session);
  // Any thread.
  void StopRun();
  // Whether a run goes on.
  bool Running() const { return FRunning; }

  TConvertSessionExecutor& Executor() const { return *FExecutor; }
  TProgressConvertOutputer& Outputer() const { return *FOutputer; }

protected:
  TConvertSessionObjectFactory& FFactory;

private:
  // The warnings of the run's source file that a preview loaded, into the
  // run's log.
  void ReplayCachedWarnings(TLogAppender& log) const;

  TConvertSession* FSession = nullptr;
  std::unique_ptr<TConvertSessionExecutor> FExecutor;
  std::unique_ptr<TProgressConvertOutputer> FOutputer;
  std::unique_ptr<TQtProgressView> FProgressView;
  std::unique_ptr<TQtOutputPage> FOutputPage;
  std::atomic<bool> FRunning{false};
  // The receiver of the run's end on this thread, and the run's thread.
  std::unique_ptr<QObject> FContext;
  std::unique_ptr<QThread> FThread;
};
