// Log outputer.
#include "convert/ULogConvertOutputer.h"

#include "convert/UConvertStatus.h"

void TLogConvertOutputer::OnError(TConvertStatus& status) {
  Output(status.LastError);
}

void TLogConvertOutputer::OnBreak(TConvertStatus& status) {
  Output(status.BreakMessage);
}

void TLogConvertOutputer::OnEnd(TConvertStatus& status) {
  std::string text = std::to_string(status.ConvertedCount) + " records" +
                     "    Elapsed: " + FormatDuration(status.Elapsed());
  if (status.ErrorCount > 0)
    text += ".  " + std::to_string(status.ErrorCount) + " rows can not convert.";
  if (status.WarningCount > 0)
    text += WarningsText(status.WarningCount);
  if (!status.SourceDesc.empty() && !status.DestDesc.empty()) {
    Output(status.SourceDesc);
    Output(status.DestDesc);
  }
  Output(text);
}
