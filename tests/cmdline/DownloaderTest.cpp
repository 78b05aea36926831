// Downloads from a server on 127.0.0.1.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

#include "cmdline/UFileDownloader.h"
#include "convert/UProgressMonitor.h"
#include "platform/Exception.h"
#include "support/LocalHttpServer.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

// Records what the downloader shows, and may press Stop.
class RecordingMonitor : public TProgressMonitor {
public:
  // Every SetMax call is kept, so a test can check the first total the downloader announced
  // through maxima.front(), even if it is set again later.
  void SetMax(int total) override { maxima.push_back(total); }
  // Each count is recorded. Once a count reaches stopAt and a downloader is attached, Stop is
  // called from inside this callback, which is how the stop test interrupts a transfer midway.
  void Progress(int count) override {
    progress.push_back(count);
    if (stopAt > 0 && count >= stopAt && downloader)
      downloader->Stop();
  }
  void SetPosition(int count) override { position = count; }
  // Reset empties only the progress list; maxima, position and status keep their values.
  void Reset() override { progress.clear(); }
  void SetNoticeText(const std::string&) override {}
  void SetStatusText(const std::string& text) override { status = text; }

  std::vector<int> maxima;
  std::vector<int> progress;
  int position = -1;
  std::string status;
  // A stopAt of 0 turns the stop off, and downloader stays null until a test attaches one, so by
  // default Progress never calls Stop.
  int stopAt = 0;
  TFileDownloader* downloader = nullptr;
};

// Turns a thrown Exception into its message, and returns an empty string when Download succeeds,
// so tests can compare failure text with EXPECT_EQ. Exceptions of other types are not caught here.
std::string DownloadError(TFileDownloader& downloader, const std::string& url,
                          const std::string& file) {
  try {
    downloader.Download(url, file);
  } catch (const Exception& e) {
    return e.Message();
  }
  return "";
}

} // namespace

TEST(FileDownloader, FetchesFollowsRedirectsAndSendsItsUserAgent) {
  LocalHttpServer server;
  server.Serve("/books.ttl", "@prefix ex: <http://ex.org/> .\n");
  // Answers with a relative Location. The download of /moved?x=1 must follow it to /books.ttl for
  // the saved file to hold the Turtle line.
  server.Handle("/moved", [](int fd, const std::string&) {
    LocalHttpServer::Send(fd, "HTTP/1.1 302 Found\r\nLocation: /books.ttl\r\n"
                              "Content-Length: 0\r\nConnection: close\r\n\r\n");
  });
  // Echoes the request's User-Agent line back, from the header name up to its CR LF, so the saved
  // file shows exactly what the downloader sent.
  server.Handle("/agent", [](int fd, const std::string& request) {
    const size_t at = request.find("User-Agent:");
    const std::string agent = request.substr(at, request.find("\r\n", at) - at);
    LocalHttpServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(agent.size()) +
                                  "\r\n\r\n" + agent);
  });
  TempFolder folder;
  TFileDownloader downloader;
  RecordingMonitor monitor;
  downloader.SetMonitor(&monitor);

  downloader.Download(server.Url("/moved?x=1"), folder.Path("books.ttl"));
  EXPECT_EQ(ReadFile(folder.Path("books.ttl")), "@prefix ex: <http://ex.org/> .\n");
  // The served line is 30 characters plus its newline, which makes 31 bytes.
  EXPECT_EQ(monitor.maxima.front(), 31); // the content length
  // A position equal to the total shows the bar is set to full once the body is written.
  EXPECT_EQ(monitor.position, 31);
  EXPECT_EQ(monitor.status, "Download Complete.");

  downloader.Download(server.Url("/agent"), folder.Path("agent.txt"));
  EXPECT_EQ(ReadFile(folder.Path("agent.txt")),
            std::string("User-Agent: ") + TFileDownloader::kUserAgent);
}

TEST(FileDownloader, WithoutALengthTheBarClimbsInStepsOfFive) {
  LocalHttpServer server;
  // Chunked encoding sends no Content-Length, so the total is unknown. There are 25 chunks whose
  // hexadecimal size line "a" means ten bytes, 250 bytes in all, with pauses so progress is
  // reported more than once.
  server.Handle("/chunked", [](int fd, const std::string&) {
    LocalHttpServer::Send(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
    for (int i = 0; i < 25; ++i) {
      LocalHttpServer::Send(fd, "a\r\n0123456789\r\n");
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    LocalHttpServer::Send(fd, "0\r\n\r\n");
  });
  TempFolder folder;
  TFileDownloader downloader;
  RecordingMonitor monitor;
  downloader.SetMonitor(&monitor);
  downloader.Download(server.Url("/chunked"), folder.Path("c.txt"));
  EXPECT_EQ(ReadFile(folder.Path("c.txt")).size(), 250u);
  // Without a length the maximum is 100. The reported progress starts at 5 and never passes 95;
  // only completion sets the position to 100.
  EXPECT_EQ(monitor.maxima.front(), 100);
  ASSERT_FALSE(monitor.progress.empty());
  EXPECT_EQ(monitor.progress.front(), 5);
  for (const int p : monitor.progress)
    EXPECT_LE(p, 95);
  EXPECT_EQ(monitor.position, 100);
}

TEST(FileDownloader, AFailedOrStoppedDownloadWritesNothing) {
  LocalHttpServer server;
  // Declares 100000 bytes but sends them 1000 at a time with pauses, so a stop pressed early lands
  // long before the body is complete.
  server.Handle("/slow", [](int fd, const std::string&) {
    LocalHttpServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
    for (int i = 0; i < 100; ++i) {
      LocalHttpServer::Send(fd, std::string(1000, 'x'));
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  TempFolder folder;
  // The target already holds content. Each failing case below checks that it still reads the same
  // afterwards.
  const std::string target = folder.WriteFile("kept.ttl", "the old copy");
  TFileDownloader downloader;
  RecordingMonitor monitor;
  downloader.SetMonitor(&monitor);

  // /missing is neither served nor handled, so Download must throw and the status must read
  // "Download Failed.".
  EXPECT_NE(DownloadError(downloader, server.Url("/missing"), target), "");
  EXPECT_EQ(monitor.status, "Download Failed.");
  EXPECT_EQ(ReadFile(target), "the old copy");

  // From here, Stop is pressed from within Progress as soon as a reported count reaches 1000.
  monitor.downloader = &downloader;
  monitor.stopAt = 1000;
  EXPECT_EQ(DownloadError(downloader, server.Url("/slow"), target), "Download stopped.");
  EXPECT_EQ(monitor.status, "Download Stopped.");
  EXPECT_EQ(ReadFile(target), "the old copy");
  // Counts the folder's entries: only kept.ttl may remain, so the stopped download left no other
  // file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            1); // no partial file is left behind

  // A URL with the ftp scheme also ends in an error message.
  EXPECT_NE(DownloadError(downloader, "ftp://127.0.0.1/x", target), "");
}

TEST(FileDownloader, AServerThatNeverAnswersIsGivenUp) {
  // released lets the handler stop waiting once the test is done; serverGaveUp records whether the
  // handler waited out all 200 rounds of 100 ms instead.
  std::atomic<bool> released{false};
  std::atomic<bool> serverGaveUp{false};
  TempFolder folder;
  const std::string target = folder.Path("never.ttl");
  {
    LocalHttpServer server;
    // Takes the request and stays silent until the test lets it go (or for
    // 20 seconds, which only a downloader without a timeout would see).
    server.Handle("/silent", [&](int, const std::string&) {
      for (int i = 0; i < 200 && !released; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      serverGaveUp = !released;
    });
    TFileDownloader downloader;
    downloader.SetTimeouts(5, 1);
    EXPECT_NE(DownloadError(downloader, server.Url("/silent"), target), "");
    // Lets the handler's loop end at its next check, at most about 100 ms later, before the server
    // leaves scope.
    released = true;
  }
  // False means the download gave up before the handler's own 20 seconds ran out.
  EXPECT_FALSE(serverGaveUp);
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path())); // no partial file either
}

TEST(FileDownloader, ProposedLocalNames) {
  TempFolder folder;
  // Proposed names land in the program's folder under XDG_DATA_HOME, which is pointed at the
  // temporary folder here.
  ScopedEnv data("XDG_DATA_HOME", folder.Path().c_str());
  const std::string base = folder.Path("Kestrelmoor/");
  // The query is cut off, and an extension that names no kept syntax, such as .xml here, is
  // replaced by .rdf.
  EXPECT_EQ(ProposedSaveToName("http://ex.org/data/books.xml?x=1", "Rdf"), base + "books.rdf");
  // A syntax named by the extension stays readable.
  EXPECT_EQ(ProposedSaveToName("http://ex.org/data/books.ttl?x=1", "Rdf"), base + "books.ttl");
  EXPECT_EQ(ProposedSaveToName("http://ex.org/people.JSONLD", "Rdf"), base + "people.JSONLD");
  // A URL ending in a slash has no file name, so the name falls back to a.rdf.
  EXPECT_EQ(ProposedSaveToName("http://ex.org/data/", "Rdf"), base + "a.rdf");
  // Only the last extension is replaced, so a.b.c becomes a.b.rdf.
  EXPECT_EQ(ProposedSaveToName("http://ex.org/a.b.c", "Rdf"), base + "a.b.rdf");
}
