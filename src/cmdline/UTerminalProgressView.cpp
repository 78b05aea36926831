// Terminal progress line.
#include "cmdline/UTerminalProgressView.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "convert/UConvertStatus.h"
#include "convert/UProgressConvertOutputer.h"
#include "platform/Clock.h"
#include "platform/StatusLine.h"
#include "platform/Text.h"

namespace {

size_t TerminalWidth() {
  winsize size{};
  // Asks the terminal behind standard error for its width. When standard error is not a terminal
  // or reports 0 columns, 80 is used.
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
    return size.ws_col;
  return 80;
}

} // namespace

void TTerminalProgressView::Repaint() {
  const uint64_t now = platform::GetTickCount();
  // The first draw after construction or Clear always happens; later draws wait for
  // kRedrawMilliseconds.
  if (FDrawn && now - FDrawnAt < kRedrawMilliseconds)
    return;
  std::string line = FStatus;
  if (!FPercent.empty())
    line = FPercent + "  " + line;
  // One line only: cut to the terminal, never inside a character.
  platform::DrawStatusLine(platform::Utf8Left(line, TerminalWidth() - 1));
  FDrawn = true;
  FDrawnAt = now;
}

void TTerminalProgressView::Clear() {
  platform::ClearStatusLine();
  FDrawn = false;
}

TTerminalProgressOutputer::TTerminalProgressOutputer() {
  // FView is declared before FMonitor, so the view already exists when it is bound and outlives
  // the monitor.
  FMonitor.Bind(&FView);
}

void TTerminalProgressOutputer::OnStart(TConvertStatus& status) {
  FMonitor.StartTime = static_cast<double>(platform::GetTickCount());
  FMonitor.SetMax(status.TotalRows);
  FMonitor.SetStep(ProgressStep(status.TotalRows));
  // Progress(0) draws the first line as soon as the run starts.
  FMonitor.Progress(0);
}

void TTerminalProgressOutputer::OnProgress(TConvertStatus& status) {
  FMonitor.Progress(status.ConvertedCount);
}

void TTerminalProgressOutputer::OnEnd(TConvertStatus&) {
  // Removing the line at the end leaves the terminal clean for the output that follows the run.
  FView.Clear();
}
