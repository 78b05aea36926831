// Fetches a URL into a local file over HTTP(S): redirects are followed,
// certificates verified, progress shown through a monitor. The body is
// streamed into a temporary file beside the target, which replaces the
// target only when the transfer is complete: a failed or stopped download
// writes nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/Object.h"

class TProgressMonitor;

class TFileDownloader : public TObject {
public:
  // The request's User-Agent header.
  static constexpr const char* kUserAgent =
      "\tMozilla/5.0 (Windows NT 10.0; Win64; x64; rv:60.0) Gecko/20100101 Firefox/60.0";

  // The monitor (not owned) that shows the progress; none shows nothing.
  void SetMonitor(TProgressMonitor* monitor) { FMonitor = monitor; }

  // Raises the client's message (or "Download stopped.") on failure.
  void Download(const std::string& url, const std::string& fileName);

  // Ends the running transfer at its next block. Any thread.
  void Stop() { FStopRequested = true; }

  // For tests: trust this CA file (PEM) instead of the system's.
  void SetCaFile(const std::string& path) { FCaFile = path; }

  // A server that does not answer: the connection must stand within
  // ConnectTimeout seconds, and a transfer slower than 1 byte per second
  // for StallTimeout seconds is given up.
  void SetTimeouts(long connectSeconds, long stallSeconds) {
    FConnectTimeout = connectSeconds;
    FStallTimeout = stallSeconds;
  }

private:
  friend struct TDownloadTransfer;

  TProgressMonitor* FMonitor = nullptr;
  std::atomic<bool> FStopRequested{false};
  int64_t FExpectedSize = -1;
  int FPseudoProgress = 0;
  std::string FCaFile;
  long FConnectTimeout = 30;
  long FStallTimeout = 60;
};

// The local file proposed for a URL: the "Kestrelmoor" folder of the
// user's application data, the URL's last path segment (before any "?",
// "a" when empty) without its extension, and "." + the source type in
// lower case: ".../books.xml?x=1" with "Rdf" gives ".../Kestrelmoor/books.rdf".
// A name whose extension names an RDF syntax keeps it: ".../books.ttl?x=1"
// gives ".../Kestrelmoor/books.ttl".
std::string ProposedSaveToName(const std::string& url, const std::string& sourceType);
