// A user-interface service that records what core code asked of the user,
// installed for the lifetime of the object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/UserInterface.h"

namespace testsupport {

class RecordingUserInterface : public platform::UserInterface {
public:
  RecordingUserInterface() : FPrevious(platform::CurrentUserInterface()) {
    platform::SetUserInterface(this);
  }
  ~RecordingUserInterface() override { platform::SetUserInterface(&FPrevious); }

  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  bool Confirm(const std::string& text, bool defaultAnswer) override {
    questions.push_back(text);
    return answer.value_or(defaultAnswer);
  }
  void ShowError(const std::string& text) override { errors.push_back(text); }

  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::vector<std::string> errors;
  std::optional<bool> answer;

private:
  platform::UserInterface& FPrevious;
};

} // namespace testsupport
