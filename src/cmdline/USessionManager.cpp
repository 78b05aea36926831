// Session manager.
#include "cmdline/USessionManager.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "cmdline/ULogonBatchFileCreator.h"
#include "convert/UTaskSession.h"
#include "platform/Exception.h"
#include "platform/Folders.h"
#include "platform/Text.h"
#include "platform/UserInterface.h"

namespace fs = std::filesystem;

TSessionFileNameCheck CheckSessionFileName(const std::string& typedName,
                                           const std::string& defaultExt) {
  TSessionFileNameCheck check;
  // The typed name is trimmed, and the trimmed name is the one completed and returned.
  std::string name = platform::Trim(typedName);
  if (name.empty()) {
    check.Message = "Please choose/enter Sessoin file.";
    return check;
  }
  // A bare name such as "my session" becomes .../Kestrelmoor/my_session plus the default
  // extension, and the folder is created if it is missing.
  if (!fs::path(name).has_parent_path()) {
    for (char& c : name)
      if (c == ' ')
        c = '_';
    const std::string folder =
        platform::IncludeTrailingPathDelimiter(platform::DocumentsFolder()) + "Kestrelmoor";
    platform::ForceDirectories(folder);
    name = platform::IncludeTrailingPathDelimiter(folder) + name;
  }
  if (!fs::path(name).has_extension())
    name += "." + defaultExt;
  check.FileName = name;
  std::error_code error;
  // An existing file is accepted as it is and is not written to.
  if (fs::exists(name, error)) {
    check.Accepted = true;
    return check;
  }
  // Creating the file is the test that it can be written. The new file is left in place, holding
  // one CR LF line.
  std::ofstream probe(name, std::ios::binary);
  probe << "\r\n";
  if (!probe) {
    // The message includes strerror of errno from the failed open or write.
    check.Message = "Can not create Session file \"" + name + "\": " + std::strerror(errno) +
                    ", please select another file.";
    return check;
  }
  check.Accepted = true;
  return check;
}

bool TSessionManager::AskToSave(TTaskSession& session) {
  // The && chain short-circuits, so the user is asked only about a session that is not empty and
  // has changed.
  return !session.IsEmpty() && session.IsChanged() &&
         platform::CurrentUserInterface().Confirm(
             "Save changed session now?\r\n" + session.GetTitle(), false);
}

bool TSessionManager::SaveSessionAs(TTaskSession& session) {
  if (!FSaveDialog)
    throw Exception("Sessions are saved from the desktop program.");
  std::string title = session.GetTitle();
  // Each CR LF becomes two blanks, so the dialog label stays on one line and the search picks up
  // after the replaced pair.
  for (size_t at = title.find("\r\n"); at != std::string::npos; at = title.find("\r\n", at))
    title.replace(at, 2, "  ");
  const TSaveChoice choice = FSaveDialog(session, "Save Session (" + title + ")");
  // An empty name means cancelled, and then nothing is saved.
  if (!choice.FileName.empty())
    session.SaveToFile(choice.FileName);
  std::error_code error;
  // This checks the session's own file name, so cancelling still returns true for a session
  // already saved to an existing file.
  const bool saved = !session.FileName().empty() && fs::exists(session.FileName(), error);
  if (saved && choice.MakeBatchFile && FBatchFileCreator)
    FBatchFileCreator->ShowDialogFor(session.FileName());
  return saved;
}
