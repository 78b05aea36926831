// Batch file creator.
#include "cmdline/ULogonBatchFileCreator.h"

#include "cmdline/ULogonBatchOptions.h"
#include "platform/Exception.h"

// Copies the two logon pointers rather than the logons, so the options act on the same
// TLogonOption objects that the application handed to this creator.
TLogonBatchOptions TLogonBatchFileCreator::NewOptions(const std::string& sessionFile) const {
  TLogonBatchOptions options;
  options.SourceLogonOption = FSourceLogonOption;
  options.DestLogonOption = FDestLogonOption;
  // When the session file is empty, SessionFile, LogFile and BatchFile are left unset. This is how
  // ShowDialog opens the dialog with blank boxes.
  if (!sessionFile.empty()) {
    options.SessionFile = sessionFile;
    options.LogFile = DeriveLogFile(sessionFile);
    options.BatchFile = DeriveBatchFile(sessionFile);
  }
  return options;
}

void TLogonBatchFileCreator::ShowDialogFor(const std::string& sessionFile) {
  // Without an installed dialog, this raises instead of doing nothing.
  if (!FDialog)
    throw Exception("Batch files are made in the desktop program.");
  TLogonBatchOptions options = NewOptions(sessionFile);
  FDialog(options);
}
