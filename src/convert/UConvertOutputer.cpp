// Convert outputer base.
#include "convert/UConvertOutputer.h"

#include "convert/UConvertStatus.h"

void TConvertOutputer::Attach() {
  if (!FStatus)
    return;
  // Each hook captures this, so the outputer has to outlive the status it is attached to. Without
  // a status, Attach does nothing.
  FStatus->OnStart = [this](TConvertStatus& s) { OnStart(s); };
  FStatus->OnEnd = [this](TConvertStatus& s) { OnEnd(s); };
  FStatus->OnError = [this](TConvertStatus& s) { OnError(s); };
  FStatus->OnBreak = [this](TConvertStatus& s) { OnBreak(s); };
  FStatus->OnProgress = [this](TConvertStatus& s) { OnProgress(s); };
}

std::string WarningsText(int warningCount) {
  // A count of 3 gives ".  3 warnings: ...", whose leading ".  " closes the sentence it is
  // appended to.
  return ".  " + std::to_string(warningCount) +
         " warnings: statements of the source were skipped or repaired (see the log).";
}
