// Keeps the session files of the desktop program: recent lists, saving and
// opening, batch files for saved sessions.
#pragma once

#include "platform/Object.h"

class TLogonBatchFileCreator;

class TSessionManager : public TObject {
public:
  // The batch-file creator (not owned).
  void SetBatchFileCreator(TLogonBatchFileCreator* creator) { FBatchFileCreator = creator; }
  TLogonBatchFileCreator* BatchFileCreator() const { return FBatchFileCreator; }

private:
  TLogonBatchFileCreator* FBatchFileCreator = nullptr;
};
