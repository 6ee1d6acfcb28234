#pragma once
// A GET request on libcurl whose response is kept in memory. It advances without blocking the
// main thread: once sent, the player loop performs its transfer once per frame at the update
// stage. Packaged assets are read through it as file URLs; a plain absolute path is taken as one.
// Use it on the main thread.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {

class WebRequest {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

  // A request for the URL or absolute path; its path is escaped here, so names keep their blanks.
  static WebRequest Get(const std::string& url);

  WebRequest(WebRequest&&) noexcept;
  WebRequest& operator=(WebRequest&&) noexcept;
  // Releases the request, aborting it when it still runs.
  ~WebRequest();

  // Starts the transfer; the first step runs in the next frame.
  void Send();
  // Sends the request and waits for its end. Each frame the progress goes to the receiver first,
  // then the end is checked. Ends as cancelled when the token is cancelled before sending, at a
  // poll (the transfer is aborted) or at the end; fails with WebRequestException on a connection,
  // protocol or data-processing error; returns on success and on any other end.
  Task<void> SendAsync(std::function<void(float)> progress, CancellationToken token);
  // Stops a running transfer; it ends as a connection error "Request aborted".
  void Abort();
  // Frees the transfer, aborting it when it still runs.
  void Dispose();

  const std::string& url() const;
  bool isDone() const;
  // The fraction of the response body received, from 0 to 1; 0 while its size is unknown.
  float downloadProgress() const;
  Result result() const;
  // Why the request failed; absent unless it did.
  const std::optional<std::string>& error() const;
  // The HTTP status code; 0 for file URLs and before a response.
  long responseCode() const;
  std::span<const char> data() const;
  std::string text() const;

 private:
  struct Transfer;
  explicit WebRequest(std::shared_ptr<Transfer> transfer);

  std::shared_ptr<Transfer> transfer_;
};

}  // namespace engine
