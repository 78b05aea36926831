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
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
    return size.ws_col;
  return 80;
}

} // namespace

void TTerminalProgressView::Repaint() {
  std::string line = FStatus;
  if (!FPercent.empty())
    line = FPercent + "  " + line;
  // One line only: cut to the terminal, never inside a character.
  platform::DrawStatusLine(platform::Utf8Left(line, TerminalWidth() - 1));
}

void TTerminalProgressView::Clear() {
  platform::ClearStatusLine();
}

// Forwards everything to the inner outputer and draws progress as well.
class TTerminalProgress::TOutputer : public TConvertOutputer {
public:
  TOutputer(TConvertOutputer& inner, TGUIProgressMonitor& monitor, TTerminalProgressView& view)
      : FInner(inner), FMonitor(monitor), FView(view) {}

  void Attach() override {
    FInner.SetStatus(FStatus);
    TConvertOutputer::Attach();
  }
  void Output(const std::string& text) override { FInner.Output(text); }
  void OnError(TConvertStatus& status) override { FInner.OnError(status); }
  void OnBreak(TConvertStatus& status) override { FInner.OnBreak(status); }
  void OnStart(TConvertStatus& status) override {
    FInner.OnStart(status);
    FMonitor.StartTime = static_cast<double>(platform::GetTickCount());
    FMonitor.SetMax(status.TotalRows);
    FMonitor.SetStep(ProgressStep(status.TotalRows));
    FMonitor.Progress(0);
  }
  void OnProgress(TConvertStatus& status) override {
    FInner.OnProgress(status);
    FMonitor.Progress(status.ConvertedCount);
  }
  void OnEnd(TConvertStatus& status) override {
    FView.Clear();
    FInner.OnEnd(status);
  }

private:
  TConvertOutputer& FInner;
  TGUIProgressMonitor& FMonitor;
  TTerminalProgressView& FView;
};

TTerminalProgress::TTerminalProgress(TConvertOutputer& inner)
    : FOutputer(std::make_unique<TOutputer>(inner, FMonitor, FView)) {
  FMonitor.Bind(&FView);
}

TTerminalProgress::~TTerminalProgress() = default;

TConvertOutputer* TTerminalProgress::Outputer() const {
  return FOutputer.get();
}
