// What core code may ask of the user: a message, a yes/no question, an
// error report. The desktop program answers with dialogs; an unattended
// run logs instead and takes the default answer.
#pragma once

#include <string>

namespace platform {

class UserInterface {
public:
  virtual ~UserInterface() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  // A yes/no question; an unattended run answers defaultAnswer.
  virtual bool Confirm(const std::string& text, bool defaultAnswer) = 0;
  // The error-report dialog with this message: for faults of the program.
  virtual void ShowError(const std::string& text) = 0;
  // A failure the user can act on (a database that refuses, a file that
  // cannot be read), said with what to do; a message unless told better.
  virtual void ShowWarning(const std::string& text) { ShowMessage(text); }
};

// The installed implementation; until one is installed, messages go to
// standard error and questions take their default answer.
UserInterface& CurrentUserInterface();

// Installs an implementation (not owned); nullptr restores the fallback.
void SetUserInterface(UserInterface* ui);

} // namespace platform
