// The progress line on standard error: drawn once per state, cleared
// before anything else is written there.
#include "platform/StatusLine.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// What a piece of code writes to standard error.
template <typename F>
std::string StandardErrorOf(F&& action) {
  std::fflush(stderr);
  int pipeEnds[2];
  EXPECT_EQ(pipe(pipeEnds), 0);
  const int saved = dup(STDERR_FILENO);
  dup2(pipeEnds[1], STDERR_FILENO);
  action();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  close(pipeEnds[1]);
  std::string text;
  char buffer[256];
  for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<size_t>(count));
  close(pipeEnds[0]);
  return text;
}

} // namespace

TEST(StatusLine, EachStateIsDrawnOnceAndClearedOnce) {
  const std::string written = StandardErrorOf([] {
    platform::DrawStatusLine("10 records");
    platform::DrawStatusLine("10 records");
    platform::DrawStatusLine("20 records");
    platform::ClearStatusLine();
    platform::ClearStatusLine();
  });
  EXPECT_EQ(written, "\r10 records\x1b[K\r20 records\x1b[K\r\x1b[K");
}
