// Writes batch files that rerun a saved session unattended, with the
// database logon of each side.
#pragma once

#include "platform/Object.h"

class TLogonOption;

class TLogonBatchFileCreator : public TObject {
public:
  // The logon options of the two sides (not owned; none when absent).
  void SetSourceLogonOption(TLogonOption* option) { FSourceLogonOption = option; }
  void SetDestLogonOption(TLogonOption* option) { FDestLogonOption = option; }
  TLogonOption* SourceLogonOption() const { return FSourceLogonOption; }
  TLogonOption* DestLogonOption() const { return FDestLogonOption; }

private:
  TLogonOption* FSourceLogonOption = nullptr;
  TLogonOption* FDestLogonOption = nullptr;
};
