// The execution page: runs the session through the session executor, with
// the progress on the page's bar and labels and the output in its text
// box; the log file gets the same lines as a run from the command line.
#pragma once

#include <memory>

#include "ui/UDataConvertController.h"

class TConvertOutputer;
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
  // as a whole.
  virtual bool RunConversion();

  // The session (not owned), also given to the executor.
  void SetSession(TConvertSession* session);
  void StopRun();
  // Whether Execute is on the stack.
  bool Running() const { return FRunning; }

  TConvertSessionExecutor& Executor() const { return *FExecutor; }
  TProgressConvertOutputer& Outputer() const { return *FOutputer; }

protected:
  TConvertSessionObjectFactory& FFactory;

private:
  TConvertSession* FSession = nullptr;
  std::unique_ptr<TConvertSessionExecutor> FExecutor;
  std::unique_ptr<TProgressConvertOutputer> FOutputer;
  std::unique_ptr<TQtProgressView> FProgressView;
  std::unique_ptr<TQtOutputPage> FOutputPage;
  bool FRunning = false;
};
