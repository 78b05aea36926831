// Download hook.
#include "convert/UDownload.h"

#include "platform/Exception.h"

namespace {

// A function-local static, so the hook exists before its first use and starts out empty.
TDownloadFunction& Downloader() {
  static TDownloadFunction downloader;
  return downloader;
}

} // namespace

void SetFileDownloader(TDownloadFunction download) {
  Downloader() = std::move(download);
}

// With no downloader installed, this raises with the URL instead of calling an empty function.
void DownloadFile(const std::string& url, const std::string& fileName) {
  if (!Downloader())
    throw Exception("This build has no downloader for " + url);
  Downloader()(url, fileName);
}
