// The installed desktop and the unhandled-exception hook.
#include "platform/Desktop.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

Desktop* installed = nullptr;

ExceptionHandler& Handler() {
  // A function-local static is built on first use, so an early SetUnhandledExceptionHandler call
  // finds it ready.
  static ExceptionHandler handler;
  return handler;
}

} // namespace

bool HasDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (const char* value = std::getenv(variable); value && *value)
      return true;
  return false;
}

Desktop* CurrentDesktop() {
  return installed;
}
void SetDesktop(Desktop* desktop) {
  // The desktop is not owned; main resets this to nullptr before its desktop object is destroyed.
  installed = desktop;
}

void SetUnhandledExceptionHandler(ExceptionHandler handler) {
  Handler() = std::move(handler);
}

void HandleUnhandledException(const std::exception& error) {
  // An empty std::function tests false, so the default path prints what() on its own line.
  if (const auto& handler = Handler())
    handler(error);
  else
    std::fprintf(stderr, "%s\n", error.what());
}

} // namespace platform
