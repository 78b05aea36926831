// The user-interface service of the desktop program: message boxes.
#pragma once

#include "platform/UserInterface.h"

class TQtUserInterface : public platform::UserInterface {
public:
  void ShowMessage(const std::string& text) override;
  bool Confirm(const std::string& text, bool defaultAnswer) override;
  void ShowError(const std::string& text) override;
};
