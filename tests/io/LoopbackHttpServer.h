#pragma once
// A small HTTP server on 127.0.0.1 for tests of requests that take time, stall or fail. It answers
// each GET from a table of paths; a path it does not know is held open without an answer, so the
// read stays at 0 until the client gives up. It stops, closing every connection, when destroyed.

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

class LoopbackHttpServer {
 public:
  struct Response {
    int status = 200;
    std::string body;
    // When set, only this many bytes of the body are sent and the connection is then held open.
    std::optional<std::size_t> sendOnly = std::nullopt;
  };

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // Answers GET requests for the path (as it appears in the request line, escaped) with the response.
  void Serve(const std::string& path, Response response);
  // "http://127.0.0.1:<port>"
  std::string url() const;
  // The paths of the requests received so far, in order.
  std::vector<std::string> requestedPaths() const;

 private:
  void Run();
  void Answer(int client);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Response> responses_;
  std::vector<std::string> requested_;
  std::vector<int> held_;  // connections left open on purpose
  std::thread thread_;
};

}  // namespace engine::testing
