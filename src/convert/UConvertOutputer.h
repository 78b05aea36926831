// An outputer that watches a conversion through the status hooks.
#pragma once

#include "convert/UOutputer.h"

class TConvertStatus;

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
