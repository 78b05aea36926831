// The installed desktop and the unhandled-exception hook.
#include "platform/Desktop.h"

#include <cstdio>

namespace platform {
namespace {

Desktop* installed = nullptr;

ExceptionHandler& Handler() {
  static ExceptionHandler handler;
  return handler;
}

} // namespace

Desktop* CurrentDesktop() {
  return installed;
}
void SetDesktop(Desktop* desktop) {
  installed = desktop;
}

void SetUnhandledExceptionHandler(ExceptionHandler handler) {
  Handler() = std::move(handler);
}

void HandleUnhandledException(const std::exception& error) {
  if (const auto& handler = Handler())
    handler(error);
  else
    std::fprintf(stderr, "%s\n", error.what());
}

} // namespace platform
