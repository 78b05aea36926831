// Saves and loads the session of a wizard window: offers to save a
// changed session when the window closes, saves on request (with the
// batch-file offer), and loads a session file onto the pages.
#pragma once

#include <string>

class TConvertSession;
class TConvertSessionFormMapper;
class TSessionManager;

class TConvertSessionSaveLoadAgent {
public:
  // None of them is owned.
  TConvertSessionSaveLoadAgent(TConvertSession& session, TConvertSessionFormMapper& mapper,
                               TSessionManager& sessions)
      : FSession(session), FMapper(mapper), FSessions(sessions) {}

  // Whether the window may close: a changed session is offered for saving
  // first. Whatever goes wrong here lets the window close.
  bool CanClose();
  // The pages checked and copied into the session, then the save dialog;
  // whether the session's file exists afterwards.
  bool Save();
  // The file into the session and onto every page.
  void Load(const std::string& fileName);

private:
  TConvertSession& FSession;
  TConvertSessionFormMapper& FMapper;
  TSessionManager& FSessions;
};
