// What a batch file that reruns a saved session needs: the session, the
// log and the batch file itself.
#pragma once

#include <string>

#include "platform/Object.h"

class TBatchOptions : public TObject {
public:
  // slot 0: false with ErrorText set when something is missing.
  virtual bool Validate();
  // slot 1
  virtual void CreateBatchFile() = 0;

  // The full path of the running program.
  static std::string GetExeName();

  std::string CommandWord = "session";
  std::string SessionFile;
  std::string LogFile;
  std::string BatchFile;
  std::string ErrorText;
};

// The default extension of batch files on this system: "sh" (".bat" on Windows).
std::string BatchFileExtension();

// The log and batch file names proposed for a session file: its extension
// (at the end of the name) replaced by ".log" and by the batch extension.
std::string DeriveLogFile(const std::string& sessionFile);
std::string DeriveBatchFile(const std::string& sessionFile);
