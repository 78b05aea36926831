// The user-interface service of an unattended run: messages and error
// reports go to the "Global" log (errors also to standard error), and
// questions take their default answer.
#pragma once

#include "platform/UserInterface.h"

class TLogUserInterface : public platform::UserInterface {
public:
  void ShowMessage(const std::string& text) override;
  bool Confirm(const std::string& text, bool defaultAnswer) override;
  void ShowError(const std::string& text) override;
};
