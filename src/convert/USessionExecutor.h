// Runs a session and reports through an outputer.
#pragma once

#include "platform/Object.h"

class TOutputer;
class TTaskSession;

class TSessionExecutor : public TObject {
public:
  // slot 0 (not owned)
  virtual void SetSession(TTaskSession* session) { FSession = session; }
  // slot 1: false when the run failed as a whole.
  virtual bool Execute() = 0;
  // slot 2: may be called while Execute runs.
  virtual void Stop() = 0;

  void SetOutputer(TOutputer* outputer) { FOutputer = outputer; }

protected:
  TTaskSession* FSession = nullptr;
  TOutputer* FOutputer = nullptr;
};
