// Unit start-up order.
#include "app/UUnits.h"

#include "log/UDebugHelper.h"
#include "log/ULogUserInterface.h"
#include "cmdline/UFileDownloader.h"
#include "convert/UDownload.h"
#include "convert/UMockProgressMonitor.h"
#include "db/USqliteConvertClassInit.h"
#include "db/USqliteDBClassInit.h"

namespace {

// Lives for the whole process, so the pointer handed to SetUserInterface stays valid until
// FinalizeUnits takes it back.
TLogUserInterface logUserInterface;

} // namespace

void InitializeUnits() {
  // Started first, so messages from every later step are kept.
  TDebugHelper::Initialize();
  platform::SetUserInterface(&logUserInterface);
  SqliteDBClassInit();
  SqliteConvertClassInit();
  // URL sources of sessions download without showing progress.
  SetFileDownloader([](const std::string& url, const std::string& fileName) {
    // Each download gets its own monitor and downloader, both destroyed when the call returns.
    TMockProgressMonitor monitor;
    TFileDownloader downloader;
    downloader.SetMonitor(&monitor);
    downloader.Download(url, fileName);
  });
}

void FinalizeUnits() {
  // Reverses InitializeUnits. The user interface is cleared only while it is still this unit's, so
  // one installed later by other code is kept.
  SetFileDownloader(nullptr);
  if (&platform::CurrentUserInterface() == &logUserInterface)
    platform::SetUserInterface(nullptr);
  TDebugHelper::Finalize();
}
