// An outputer that watches a conversion through the status hooks.
#pragma once

#include "convert/UOutputer.h"

#include <string>

class TConvertStatus;

// ".  N warnings: statements of the source were skipped or repaired (see
// the log)." – the end-of-item text of a source read with warnings.
std::string WarningsText(int warningCount);

class TConvertOutputer : public TOutputer {
public:
  // Points the status hooks at slots 3 to 7.
  void Attach() override;
  // slot 3
  virtual void OnError(TConvertStatus& status) = 0;
  // slot 4
  virtual void OnBreak(TConvertStatus& status) = 0;
  // slot 5
  virtual void OnStart(TConvertStatus& status) = 0;
  // slot 6
  virtual void OnEnd(TConvertStatus& status) = 0;
  // slot 7
  virtual void OnProgress(TConvertStatus& status) = 0;

  void SetStatus(TConvertStatus* status) { FStatus = status; }

protected:
  TConvertStatus* FStatus = nullptr; // not owned
};
