// Hands everything a run reports to two outputers: one that shows the run
// (a window) and one that keeps it (the log file), so that a run writes
// the same log lines wherever it was started.
#pragma once

#include "convert/UConvertOutputer.h"

class TTeeConvertOutputer : public TConvertOutputer {
public:
  // Neither outputer is owned.
  TTeeConvertOutputer(TConvertOutputer& first, TConvertOutputer& second)
      : FFirst(first), FSecond(second) {}

  void Attach() override;
  void Clear() override;
  void Output(const std::string& text) override;
  void OnError(TConvertStatus& status) override;
  void OnBreak(TConvertStatus& status) override;
  void OnStart(TConvertStatus& status) override;
  void OnEnd(TConvertStatus& status) override;
  void OnProgress(TConvertStatus& status) override;

private:
  TConvertOutputer& FFirst;
  TConvertOutputer& FSecond;
};
