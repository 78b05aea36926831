// The user-interface service of the desktop program: message boxes. Any
// thread may ask; the box is shown on the window's thread, and a caller of
// another thread waits for it.
#pragma once

#include "platform/UserInterface.h"

class TQtUserInterface : public platform::UserInterface {
public:
  void ShowMessage(const std::string& text) override;
  bool Confirm(const std::string& text, bool defaultAnswer) override;
  void ShowError(const std::string& text) override;
  void ShowWarning(const std::string& text) override;
};
