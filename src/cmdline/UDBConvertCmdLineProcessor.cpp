// Database command-line processor.
#include "cmdline/UDBConvertCmdLineProcessor.h"

bool TDBConvertCmdLineProcessor::Execute() {
  FLogger.Error("The command-line conversion is not available in this build yet.");
  return false;
}
