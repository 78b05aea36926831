/*
 * Runs a loopback HTTP server on a port the system picks. The constructor binds and listens, then
 * starts Run on its own thread. Run accepts one connection at a time, reads the request head, and
 * hands it to the handler registered for the path without its query string; any other path gets a
 * 404. The destructor sets the stop flag, shuts the listener down and joins the thread before
 * closing the socket.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

LocalHttpServer::LocalHttpServer() {
  FListener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK); // this machine only
  // Port 0 lets the system choose a free port; getsockname below reads back which one it chose.
  address.sin_port = 0;
  if (FListener < 0 || ::bind(FListener, reinterpret_cast<sockaddr*>(&address), sizeof address) ||
      ::listen(FListener, 8))
    throw std::runtime_error("cannot listen on 127.0.0.1");
  socklen_t length = sizeof address;
  ::getsockname(FListener, reinterpret_cast<sockaddr*>(&address), &length);
  FPort = ntohs(address.sin_port);
  // The thread starts last, after FPort is known, so Url is right before any request can arrive.
  FThread = std::thread([this] { Run(); });
}

LocalHttpServer::~LocalHttpServer() {
  // Run polls with a 100 ms timeout, so it sees the flag within about that time; join then waits
  // for any connection still being served.
  FStopping = true;
  ::shutdown(FListener, SHUT_RDWR);
  FThread.join();
  ::close(FListener);
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(FPort) + path;
}

void LocalHttpServer::Send(int fd, const std::string& text) {
  size_t sent = 0;
  while (sent < text.size()) {
    // MSG_NOSIGNAL keeps a peer that closed from raising SIGPIPE; the loop resumes after a partial
    // send.
    const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0)
      return;
    sent += static_cast<size_t>(n);
  }
}

void LocalHttpServer::Serve(const std::string& path, const std::string& body) {
  Handle(path, [body](int fd, const std::string&) {
    Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                 "\r\nConnection: close\r\n\r\n" + body);
  });
}

void LocalHttpServer::Run() {
  while (!FStopping) {
    pollfd wait{FListener, POLLIN, 0};
    if (::poll(&wait, 1, 100) <= 0)
      continue; // wake up now and then to see whether to stop
    const int fd = ::accept(FListener, nullptr, nullptr);
    if (fd < 0)
      continue;
    std::string request;
    char buffer[4096];
    // Reads until the blank line that ends the head; a client that stays silent for 2 s or closes
    // ends the read with what has arrived so far.
    while (request.find("\r\n\r\n") == std::string::npos) {
      pollfd data{fd, POLLIN, 0};
      if (::poll(&data, 1, 2000) <= 0)
        break;
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0)
        break;
      request.append(buffer, static_cast<size_t>(n));
    }
    // The path is the text between the first two spaces, so "GET /a?x=1 HTTP/1.1" gives "/a?x=1";
    // with no space at all it is empty.
    const size_t start = request.find(' ');
    const size_t end = request.find(' ', start + 1);
    const std::string path =
        start == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
    // Handlers are keyed without the query, so "/a?x=1" finds the handler registered for "/a".
    const auto handler = FHandlers.find(path.substr(0, path.find('?')));
    if (handler != FHandlers.end())
      handler->second(fd, request);
    else
      Send(fd, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    ::close(fd);
  }
}

} // namespace testsupport
