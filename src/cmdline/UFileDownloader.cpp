// HTTP download on libcurl.
#include "cmdline/UFileDownloader.h"

#include <cstdio>
#include <curl/curl.h>
#include <filesystem>
#include <unistd.h>

#include "convert/UProgressMonitor.h"
#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/RunContext.h"
#include "platform/Text.h"
#include "rdf/URdfUtil.h"

namespace {

void InitCurl() {
  // The static is set once, even with several threads, and its result is kept: after a failed
  // start, every later call raises without trying again.
  static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  if (!done)
    throw Exception("The HTTP client cannot start.");
}

} // namespace

// One running transfer: the open temporary file and what the callbacks need.
struct TDownloadTransfer {
  // The downloader's stop flag, monitor and size fields are shared with Download.
  TFileDownloader& downloader;
  // Opened and closed by Download; the transfer only writes to it.
  std::FILE* file = nullptr;
  int64_t received = 0;
  // Start has run; it runs once per transfer.
  bool started = false;
  // Tells a failed disk write apart from a stop, since both return 0 from Write.
  bool writeFailed = false;

  // Runs at the first block of data, when the headers are known, or after a transfer that sent no
  // body. A length of 0 or -1 leaves FExpectedSize at -1, and the monitor's range becomes 100.
  void Start(CURL* handle) {
    started = true;
    curl_off_t length = -1;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // A chunked response reports no length.
    downloader.FExpectedSize = length > 0 ? length : -1;
    if (TProgressMonitor* monitor = downloader.FMonitor) {
      monitor->SetMax(downloader.FExpectedSize > 0 ? static_cast<int>(downloader.FExpectedSize)
                                                   : 100);
      monitor->StartTime = static_cast<double>(platform::GetTickCount());
    }
  }

  // With a known size, progress is the number of bytes received. Otherwise a made-up value climbs
  // 5 per block to 95, then drops back whenever it is above 90: 5, 10 … 90, 95, 85, 90, 95, 85.
  void Block() {
    if (TProgressMonitor* monitor = downloader.FMonitor) {
      if (downloader.FExpectedSize > 0) {
        monitor->Progress(static_cast<int>(received));
      } else {
        if (downloader.FPseudoProgress > 90)
          downloader.FPseudoProgress = 80;
        downloader.FPseudoProgress += 5;
        monitor->Progress(downloader.FPseudoProgress);
      }
    }
  }

  // Called while the transfer waits, too: Stop reaches a server that never
  // answers.
  static int Waiting(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // libcurl calls this because NOPROGRESS is 0; a nonzero return aborts the transfer.
    auto& transfer = *static_cast<TDownloadTransfer*>(context);
    return transfer.downloader.FStopRequested ? 1 : 0;
  }

  // Returning less than size*count makes libcurl end the transfer with a write error.
  static size_t Write(char* data, size_t size, size_t count, void* context) {
    auto& transfer = *static_cast<TDownloadTransfer*>(context);
    const size_t bytes = size * count;
    // Uses transfer.curl, which is set before the transfer starts.
    if (!transfer.started)
      transfer.Start(transfer.curl);
    if (transfer.downloader.FStopRequested)
      return 0; // ends the transfer with an error
    if (std::fwrite(data, 1, bytes, transfer.file) != bytes) {
      transfer.writeFailed = true;
      return 0;
    }
    transfer.received += static_cast<int64_t>(bytes);
    transfer.Block();
    // Checked again after the write, so a Stop during Block ends the transfer at once.
    return transfer.downloader.FStopRequested ? 0 : bytes;
  }

  // Last, so the brace initialisation {*this, file} fills downloader and file; it is set right
  // after.
  CURL* curl = nullptr;
};

void TFileDownloader::Download(const std::string& url, const std::string& fileName) {
  InitCurl();
  // Reset on every call, so a Stop from an earlier download does not end this one.
  FStopRequested = false;
  FPseudoProgress = 0;
  FExpectedSize = -1;
  if (FMonitor)
    FMonitor->Reset();

  // Always raises: code after a call to fail does not run.
  const auto fail = [this](const std::string& message) {
    if (FMonitor) {
      FMonitor->Progress(0);
      FMonitor->SetStatusText(FStopRequested ? "Download Stopped." : "Download Failed.");
    }
    throw Exception(message);
  };

  const std::filesystem::path target(fileName);
  // Written beside the target, so the final rename stays in the same folder. The process id keeps
  // two processes that fetch the same file from sharing a partial file.
  const std::string partial = target.string() + ".part" + std::to_string(getpid());
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  if (!file)
    fail("Cannot create \"" + partial + "\"");

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  TDownloadTransfer transfer{*this, file};
  transfer.curl = curl.get();
  char errorText[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_USERAGENT, kUserAgent);
  // At most 20 redirects, and only to http or https.
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 20L);
  // An HTTP status of 400 or more becomes an error, so an error page is not saved as the file.
  curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
  // libcurl must not use signals for its timeouts, which lets the transfer run on a thread other
  // than the main one.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYHOST, 2L);
  if (!FCaFile.empty())
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO, FCaFile.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &TDownloadTransfer::Write);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, FConnectTimeout);
  // The transfer is given up if it stays below 1 byte per second for FStallTimeout seconds.
  curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_TIME, FStallTimeout);
  curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &TDownloadTransfer::Waiting);
  curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &transfer);
  const CURLcode rc = curl_easy_perform(curl.get());
  // Closed before the result is judged; a failed close counts as a failed write.
  const bool closed = std::fclose(file) == 0;

  std::string failure;
  // A stop comes first, then a write failure, then libcurl's error, and libcurl's detailed error
  // text is used over its generic message.
  if (FStopRequested)
    failure = "Download stopped.";
  else if (transfer.writeFailed || !closed)
    failure = "Cannot write \"" + partial + "\"";
  else if (rc != CURLE_OK)
    failure = *errorText ? errorText : curl_easy_strerror(rc);
  std::error_code error;
  if (failure.empty()) {
    // The target is replaced only on success; on any failure the partial file is removed.
    std::filesystem::rename(partial, target, error);
    if (error)
      failure = "Cannot write \"" + fileName + "\": " + error.message();
  }
  if (!failure.empty()) {
    std::filesystem::remove(partial, error);
    fail(failure);
  }
  if (FMonitor) {
    // An empty body never calls Write, so Start is called here to set the monitor's range before
    // the final position.
    if (!transfer.started)
      transfer.Start(curl.get());
    FMonitor->SetPosition(FExpectedSize > 0 ? static_cast<int>(FExpectedSize) : 100);
    FMonitor->SetStatusText("Download Complete.");
  }
}

std::string ProposedSaveToName(const std::string& url, const std::string& sourceType) {
  std::string name = url.substr(url.rfind('/') == std::string::npos ? 0 : url.rfind('/') + 1);
  name = name.substr(0, name.find('?'));
  // A URL that ends in '/' leaves the name empty.
  if (name.empty())
    name = "a";
  name = std::filesystem::path(name).filename().string();
  // The syntax of an RDF file is read from its extension: a name whose
  // extension names a syntax other than RDF/XML keeps it, or a Turtle file
  // would be read as RDF/XML.
  if (platform::LowerCase(sourceType) == "rdf") {
    const std::string format = GetRdfFormat(name);
    // The extension is kept only when it names a syntax that appears in kRdfFormatNames and is not
    // "xml".
    if (!format.empty() && format != "xml" &&
        std::string_view(kRdfFormatNames).find(format) != std::string_view::npos)
      return platform::ProgramDataFolder() + name;
  }
  const std::string extension = std::filesystem::path(name).extension().string();
  // "books.xml" loses ".xml", and with "Rdf" the result is the data folder + "books.rdf".
  if (const size_t at = extension.empty() ? std::string::npos : name.find(extension);
      at != std::string::npos)
    name.erase(at, extension.size());
  return platform::ProgramDataFolder() + name + "." + platform::LowerCase(sourceType);
}
