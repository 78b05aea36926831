// Batch file options.
#include "cmdline/UBatchOptions.h"

#include <filesystem>

#include "platform/Folders.h"

namespace {

std::string ReplaceExtension(const std::string& file, const std::string& extension) {
  // Only the extension of the file name: a folder named "a.rif" stays.
  return std::filesystem::path(file).replace_extension(extension).string();
}

} // namespace

bool TBatchOptions::Validate() {
  // Any earlier message is cleared first. The checks run in the order session, log, batch, so
  // ErrorText names only the first missing file.
  ErrorText.clear();
  if (SessionFile.empty())
    ErrorText = "Please enter sessoin file name.";
  else if (LogFile.empty())
    ErrorText = "Please enter log file name.";
  else if (BatchFile.empty())
    ErrorText = "Please enter batch file name.";
  return ErrorText.empty();
}

std::string TBatchOptions::GetExeName() {
  return platform::ExecutablePath();
}

std::string BatchFileExtension() {
#ifdef _WIN32
  return "bat";
#else
  return "sh";
#endif
}

std::string DeriveLogFile(const std::string& sessionFile) {
  return ReplaceExtension(sessionFile, ".log");
}

std::string DeriveBatchFile(const std::string& sessionFile) {
  return ReplaceExtension(sessionFile, "." + BatchFileExtension());
}
