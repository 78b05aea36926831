// Progress outputer.
#include "convert/UProgressConvertOutputer.h"

#include "convert/UConvertStatus.h"
#include "platform/Clock.h"

// Examples: 50 rows gives 1, 250 gives (250+99)/100 = 3, 10,000 gives 100 and 50,000 gives 100; an
// unknown total of -1 also gives 1.
int ProgressStep(int totalRows) {
  if (totalRows < 100)
    return 1;
  if (totalRows <= 10000)
    return (totalRows + 99) / 100;
  return 100;
}

TProgressConvertOutputer::TProgressConvertOutputer()
    : FMonitor(std::make_unique<TGUIProgressMonitor>()) {}

void TProgressConvertOutputer::Bind(TProgressView* view, TOutputPage* page) {
  FMonitor->Bind(view);
  FOutputPage = page;
}

void TProgressConvertOutputer::Clear() {
  // The page may be absent; without one, only the monitor is reset.
  if (FOutputPage)
    FOutputPage->Clear();
  FMonitor->Reset();
}

void TProgressConvertOutputer::Output(const std::string& text) {
  if (FOutputPage)
    FOutputPage->AddLine(text);
  // The page gets the line first; the base class's Output runs for every line, whether or not
  // there is a page.
  TConvertOutputer::Output(text);
}

void TProgressConvertOutputer::OnError(TConvertStatus& status) {
  Output(status.LastError);
}

void TProgressConvertOutputer::OnStart(TConvertStatus& status) {
  // The start time is taken at each run's start, so the elapsed time shown is per run.
  FMonitor->StartTime = static_cast<double>(platform::GetTickCount());
  FMonitor->SetMax(status.TotalRows);
  FMonitor->SetStep(ProgressStep(status.TotalRows));
  // Progress(0) draws the empty bar at once, before any row is converted.
  FMonitor->Progress(0);
}

void TProgressConvertOutputer::OnProgress(TConvertStatus& status) {
  FMonitor->Progress(status.ConvertedCount);
}

void TProgressConvertOutputer::OnEnd(TConvertStatus& status) {
  // The maximum is set again at the end, so the final position is drawn against the total known at
  // the end.
  FMonitor->SetMax(status.TotalRows);
  FMonitor->SetPosition(status.ConvertedCount);
  std::string text = std::to_string(status.ConvertedCount) + " records" +
                     ",    Elapsed: " + FormatDuration(status.Elapsed());
  if (!status.SourceDesc.empty() && !status.DestDesc.empty())
    text += ".    " + status.SourceDesc + ",    " + status.DestDesc;
  // The separator is added even when no error or warning text follows it.
  text += ".    ";
  if (status.ErrorCount > 0)
    text += std::to_string(status.ErrorCount) + " rows can not convert.";
  if (status.WarningCount > 0)
    text += WarningsText(status.WarningCount);
  FMonitor->SetStatusText(text);
  Output(text);
  std::string notice;
  // The notice joins an error hint and the break message; when there is neither, the previous
  // notice is left as it is.
  if (!status.LastError.empty())
    notice = "Error, please see log.    ";
  notice += status.BreakMessage;
  if (!notice.empty())
    FMonitor->SetNoticeText(notice);
}
