/*
 * Listens on a loopback port and answers HTTP requests one connection at a time on a thread of its
 * own. Run waits for a connection and hands it to Answer, which reads the request head, records
 * the path and looks up the response that Serve stored. The response table and the recorded paths
 * are shared with the test's thread under mutex_. held_ is touched by the server thread alone
 * until the destructor has joined it.
 */
#include "tests/io/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace engine::testing {
namespace {

// send may take fewer bytes than offered, so the loop moves on by what was taken. MSG_NOSIGNAL
// turns a write to a closed connection into an error; without it SIGPIPE would end the test
// process.
void SendAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
    if (sent <= 0) return;
    data += sent;
    size -= static_cast<std::size_t>(sent);
  }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, which getsockname then reads back for url().
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  // Started last, since Run uses listener_ at once.
  thread_ = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stopping_ = true;
  // Joined before any descriptor is closed, because the thread still polls listener_ and may add
  // to held_.
  thread_.join();
  for (int fd : held_) ::close(fd);
  ::close(listener_);
}

void LoopbackHttpServer::Serve(const std::string& path, Response response) {
  std::lock_guard lock(mutex_);
  responses_[path] = std::move(response);
}

std::string LoopbackHttpServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> LoopbackHttpServer::requestedPaths() const {
  std::lock_guard lock(mutex_);
  return requested_;
}

void LoopbackHttpServer::Run() {
  while (!stopping_) {
    pollfd listening{listener_, POLLIN, 0};
    // The 20 ms limit lets the loop notice stopping_ when nobody connects.
    if (::poll(&listening, 1, 20) <= 0) continue;
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client >= 0) Answer(client);
  }
}

void LoopbackHttpServer::Answer(int client) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && !stopping_) {
    pollfd readable{client, POLLIN, 0};
    if (::poll(&readable, 1, 20) <= 0) continue;
    const ssize_t received = ::recv(client, buffer, sizeof(buffer), 0);
    if (received <= 0) break;
    request.append(buffer, static_cast<std::size_t>(received));
  }
  // "GET /missing HTTP/1.1" has its blanks at 3 and 12, so the path is the 8 characters from 4.
  const auto pathStart = request.find(' ') + 1;
  const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);

  std::optional<Response> response;
  {
    // The response is copied out so that the lock is not held while sending.
    std::lock_guard lock(mutex_);
    requested_.push_back(path);
    if (const auto found = responses_.find(path); found != responses_.end()) response = found->second;
  }
  if (!response) {
    held_.push_back(client);
    return;
  }
  // Content-Length states the whole body even when sendOnly cuts it short, so the client goes on
  // waiting for the rest.
  const std::string head = "HTTP/1.1 " + std::to_string(response->status) + " Status\r\nContent-Length: " +
                           std::to_string(response->body.size()) + "\r\nConnection: close\r\n\r\n";
  SendAll(client, head.data(), head.size());
  const std::size_t bodySize = response->sendOnly.value_or(response->body.size());
  SendAll(client, response->body.data(), bodySize);
  if (response->sendOnly) {
    held_.push_back(client);
  } else {
    ::close(client);
  }
}

}  // namespace engine::testing
