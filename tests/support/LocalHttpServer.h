// A small HTTP/1.1 server on 127.0.0.1 for download tests. It serves
// canned responses by path, one connection at a time, on a thread of its
// own, and stops when the object is destroyed.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace testsupport {

class LocalHttpServer {
public:
  // A handler gets the request head and writes the raw response to fd.
  using THandler = std::function<void(int fd, const std::string& request)>;

  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  void Handle(const std::string& path, THandler handler) { FHandlers[path] = std::move(handler); }
  // A plain 200 response with a length.
  void Serve(const std::string& path, const std::string& body);

  std::string Url(const std::string& path) const;

  // Writes all of text to fd (ignoring a client that went away).
  static void Send(int fd, const std::string& text);

private:
  void Run();

  int FListener = -1;
  int FPort = 0;
  std::atomic<bool> FStopping{false};
  std::map<std::string, THandler> FHandlers;
  std::thread FThread;
};

} // namespace testsupport
