// The outputer of unattended runs: errors, breaks and each item's end line
// go to the log file.
#pragma once

#include "convert/UConvertOutputer.h"

class TLogConvertOutputer : public TConvertOutputer {
public:
  void OnError(TConvertStatus& status) override;
  void OnBreak(TConvertStatus& status) override;
  void OnStart(TConvertStatus&) override {}
  // "<n> records    Elapsed: hh:mm:ss" (and the count that failed).
  void OnEnd(TConvertStatus& status) override;
  void OnProgress(TConvertStatus&) override {}
};
