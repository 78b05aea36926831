// Keeps the session files of the desktop program: asks to save a changed
// session, validates and completes the name a user types into the save
// dialog, and offers batch files for saved sessions.
#pragma once

#include <functional>
#include <string>

#include "platform/Object.h"

class TLogonBatchFileCreator;
class TTaskSession;

// The result of checking a typed session file name.
struct TSessionFileNameCheck {
  bool Accepted = false;
  std::string FileName; // the completed name, written back into the name box
  std::string Message;  // why it was refused
};

// The save dialog's checks: an empty name is refused; a name without a
// folder has its blanks made "_" and goes into the "Kestrelmoor" folder of
// the user's documents; a missing extension gets "." + defaultExt; a new
// file must be creatable (the check leaves it holding one empty line).
TSessionFileNameCheck CheckSessionFileName(const std::string& typedName,
                                           const std::string& defaultExt);

class TSessionManager : public TObject {
public:
  // The save dialog: shows the session and returns the chosen file name
  // (empty when cancelled) and whether a batch file is wanted. The desktop
  // program installs it.
  struct TSaveChoice {
    std::string FileName;
    bool MakeBatchFile = false;
  };
  using TSaveDialog = std::function<TSaveChoice(TTaskSession& session, const std::string& label)>;

  // The batch-file creator (not owned).
  void SetBatchFileCreator(TLogonBatchFileCreator* creator) { FBatchFileCreator = creator; }
  TLogonBatchFileCreator* BatchFileCreator() const { return FBatchFileCreator; }
  void SetSaveDialog(TSaveDialog dialog) { FSaveDialog = std::move(dialog); }

  // A session that is not empty, has changed, and the user wants saved.
  bool AskToSave(TTaskSession& session);
  // Shows the save dialog, saves, offers the batch file; whether the
  // session's file exists afterwards.
  bool SaveSessionAs(TTaskSession& session);

private:
  TLogonBatchFileCreator* FBatchFileCreator = nullptr;
  TSaveDialog FSaveDialog;
};
