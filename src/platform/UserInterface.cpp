// The installed user-interface service and its standard-error fallback.
#include "platform/UserInterface.h"

#include <cstdio>

namespace platform {
namespace {

class StderrUserInterface final : public UserInterface {
public:
  void ShowMessage(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  // Prints the question together with the answer it takes, then returns the default without
  // asking.
  bool Confirm(const std::string& text, bool defaultAnswer) override {
    std::fprintf(stderr, "%s (%s)\n", text.c_str(), defaultAnswer ? "yes" : "no");
    return defaultAnswer;
  }
  void ShowError(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
};

// It has static storage, so CurrentUserInterface can return it before anything is installed.
StderrUserInterface fallback;
UserInterface* installed = nullptr;

} // namespace

UserInterface& CurrentUserInterface() {
  // The pointer is read on each call; a reference kept from an earlier call still names the
  // implementation that was current then.
  return installed ? *installed : fallback;
}

void SetUserInterface(UserInterface* ui) {
  installed = ui;
}

} // namespace platform
