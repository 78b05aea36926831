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
  // The end line starts as, for example, "120 records    Elapsed: 00:01:05"; the failed, unstored
  // and warning counts are added only when above zero.
  std::string text = std::to_string(status.ConvertedCount) + " records" +
                     "    Elapsed: " + FormatDuration(status.Elapsed());
  // The failed-rows text begins with ".", so the unstored-rows text that may follow adds its own
  // "." only when no failed-rows text came before it.
  if (status.ErrorCount > 0)
    text += ".  " + std::to_string(status.ErrorCount) + " rows can not convert.";
  // Rows read = stored + rejected + not stored, also for an item whose
  // written rows were dropped.
  if (status.NotStoredCount > 0)
    text += std::string(status.ErrorCount > 0 ? "" : ".") + "  " +
            std::to_string(status.NotStoredCount) + " written rows are not stored.";
  if (status.WarningCount > 0)
    text += WarningsText(status.WarningCount);
  // The source and destination descriptions go on log lines of their own, before the count line,
  // and only when both are set.
  if (!status.SourceDesc.empty() && !status.DestDesc.empty()) {
    Output(status.SourceDesc);
    Output(status.DestDesc);
  }
  Output(text);
}
