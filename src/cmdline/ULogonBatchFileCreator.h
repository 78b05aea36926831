// Makes batch files for saved sessions: holds the logon options of the two
// database sides, handed over by the application object at start-up. The
// desktop program shows its dialog through ShowDialog.
#pragma once

#include <functional>
#include <string>

#include "platform/Object.h"

class TLogonOption;
class TLogonBatchOptions;

class TLogonBatchFileCreator : public TObject {
public:
  // The dialog: given options with the logons and a preset session file
  // (possibly empty); the desktop program installs it.
  using TDialog = std::function<void(TLogonBatchOptions& options)>;

  // The logon options of the two sides (not owned; none when absent).
  void SetSourceLogonOption(TLogonOption* option) { FSourceLogonOption = option; }
  void SetDestLogonOption(TLogonOption* option) { FDestLogonOption = option; }
  TLogonOption* SourceLogonOption() const { return FSourceLogonOption; }
  TLogonOption* DestLogonOption() const { return FDestLogonOption; }

  void SetDialog(TDialog dialog) { FDialog = std::move(dialog); }
  // Shows the dialog with empty boxes.
  void ShowDialog() { ShowDialogFor(""); }
  // Shows the dialog with the session file and the names derived from it.
  void ShowDialogFor(const std::string& sessionFile);

  // Options with this creator's logons, the names derived from sessionFile.
  TLogonBatchOptions NewOptions(const std::string& sessionFile) const;

  // Stays empty in this program.
  std::string CommandWord;

private:
  TLogonOption* FSourceLogonOption = nullptr;
  TLogonOption* FDestLogonOption = nullptr;
  TDialog FDialog;
};
