// The progress line on standard error.
#include "platform/StatusLine.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace platform {
namespace {

// What the terminal shows now; empty when no line is drawn. Standard error
// is one per process, and so is this.
std::string& Drawn() {
  static std::string drawn;
  return drawn;
}

} // namespace

bool StandardErrorIsTerminal() {
  return isatty(STDERR_FILENO) == 1;
}

bool StatusLineWanted() {
  const char* term = std::getenv("TERM");
  return StandardErrorIsTerminal() && term && *term && std::string_view(term) != "dumb";
}

void DrawStatusLine(const std::string& text) {
  if (text == Drawn())
    return;
  std::fprintf(stderr, "\r%s\x1b[K", text.c_str());
  std::fflush(stderr);
  Drawn() = text;
}

void ClearStatusLine() {
  if (Drawn().empty())
    return;
  std::fprintf(stderr, "\r\x1b[K");
  std::fflush(stderr);
  Drawn().clear();
}

} // namespace platform
