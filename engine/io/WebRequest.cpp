/*
 * Downloads a URL with libcurl in small steps on the player loop, without a thread of its own. Get
 * prepares a shared Transfer, Send makes the curl handles and schedules Step at each Update stage,
 * and End records the outcome once curl reports it or the request is aborted. SendAsync adds a
 * second poll that turns this outcome into the end of a task. Destroying the request aborts a
 * transfer still under way.
 */
#include "engine/io/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/PlayerLoop.h"
#include "engine/io/WebRequestException.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {

// The state behind a request. It stays at one address while requests are moved, which matters
// because curl holds pointers to errorBuffer and to the Transfer itself.
struct WebRequest::Transfer {
  std::string url;
  std::optional<std::string> curlUrl;  // absent when the text could not be made a URL
  std::string urlError;
  CURL* easy = nullptr;
  CURLM* multi = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  std::vector<char> body;
  bool sent = false;
  bool done = false;
  float progress = 0;
  Result result = Result::InProgress;
  std::optional<std::string> error;
  long responseCode = 0;

  ~Transfer() { Release(); }

  // The easy handle must leave the multi handle before either is cleaned up. Clearing the pointers
  // lets Dispose and the destructor both call this.
  void Release() {
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
    easy = nullptr;
    multi = nullptr;
  }

  // Records the outcome and detaches the easy handle, so curl stops working on it. The handles are
  // not freed here, because End can run inside Step's loop, which goes on reading from multi.
  void End(Result ending, std::optional<std::string> text) {
    done = true;
    result = ending;
    error = std::move(text);
    if (multi && easy) curl_multi_remove_handle(multi, easy);
  }

  void Abort() {
    if (!done) End(Result::ConnectionError, "Request aborted");
  }

  // One step of the transfer; true once it has ended.
  bool Step() {
    if (done || !multi) return true;
    int running = 0;
    curl_multi_perform(multi, &running);
    UpdateProgress();
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      // The code is passed by value, since the message is no longer valid once End has removed the
      // handle.
      if (message->msg == CURLMSG_DONE) Finish(message->data.result);
    }
    return done;
  }

  void UpdateProgress() {
    curl_off_t received = 0, total = 0;
    curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // Without a known length curl reports -1, so progress stays at 0 until Finish sets it to 1.
    if (total > 0) progress = std::clamp(static_cast<float>(received) / static_cast<float>(total), 0.0f, 1.0f);
  }

  void Finish(CURLcode code) {
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode);
    // The buffer holds curl's detailed text for this transfer, if it wrote one; otherwise the
    // general text for the code serves.
    const std::string text = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
    // For curl an error page is a completed transfer, so the status has to be checked here: a 404
    // ends as a protocol error with the text "HTTP/1.1 404", and its body is kept.
    if (code == CURLE_OK && responseCode >= 400) {
      End(Result::ProtocolError, "HTTP/1.1 " + std::to_string(responseCode));
    } else if (code == CURLE_OK) {
      progress = 1;
      End(Result::Success, std::nullopt);
    } else if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) {
      End(Result::DataProcessingError, text);
    } else {
      End(Result::ConnectionError, text);
    }
  }

  static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self) {
    // An exception must not travel through curl's C code, so running out of memory is reported by
    // the returned count.
    try {
      auto& received = static_cast<Transfer*>(self)->body;
      received.insert(received.end(), data, data + size * count);
      return size * count;
    } catch (...) {
      return 0;  // the transfer then ends in a write error
    }
  }
};

namespace {

// libcurl wants one global initialisation before any handle is made.
void InitialiseCurl() {
  // The static runs the initialisation once, even with several threads, and remembers a failure,
  // so later calls throw too.
  static const bool initialised = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  if (!initialised) throw std::runtime_error("libcurl could not be initialised");
}

// The text as a URL with its path escaped: a raw blank is not valid in a URL, and the names of
// packaged files keep theirs.
std::string ToUrl(const std::string& text) {
  std::string base, path;
  if (text.starts_with('/')) {
    base = "file:///";
    path = text;
  } else {
    const auto scheme = text.find("://");
    if (scheme == std::string::npos) throw std::invalid_argument("URL using bad/illegal format or missing URL");
    const auto pathStart = text.find('/', scheme + 3);
    base = text.substr(0, pathStart) + "/";
    if (pathStart != std::string::npos) path = text.substr(pathStart);
  }
  std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
  CURLUcode result = curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0);
  if (result == CURLUE_OK && !path.empty()) result = curl_url_set(url.get(), CURLUPART_PATH, path.c_str(), CURLU_URLENCODE);
  char* full = nullptr;
  if (result == CURLUE_OK) result = curl_url_get(url.get(), CURLUPART_URL, &full, 0);
  if (result != CURLUE_OK) throw std::invalid_argument(curl_url_strerror(result));
  std::string escaped(full);
  curl_free(full);
  return escaped;
}

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

// A text that cannot be made a URL does not throw here; its error is kept, and Send ends the
// request with it as a connection error.
WebRequest WebRequest::Get(const std::string& url) {
  InitialiseCurl();
  auto transfer = std::make_shared<Transfer>();
  transfer->url = url;
  try {
    transfer->curlUrl = ToUrl(url);
  } catch (const std::invalid_argument& e) {
    transfer->urlError = e.what();
  }
  return WebRequest(std::move(transfer));
}

WebRequest::WebRequest(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
  // The transfer held so far is ended before it is replaced; without this test, moving a request
  // onto itself would dispose of its own transfer.
  if (this != &other) {
    Dispose();
    transfer_ = std::move(other.transfer_);
  }
  return *this;
}
WebRequest::~WebRequest() { Dispose(); }

// Works once per request; a second call throws, even after the first one failed. Failures to start
// are recorded as the result and not thrown.
void WebRequest::Send() {
  Transfer& transfer = *transfer_;
  if (transfer.sent) throw std::logic_error("The request was sent already");
  transfer.sent = true;
  if (transfer.done) return;  // aborted before it was sent
  if (!transfer.curlUrl) {
    transfer.End(Result::ConnectionError, transfer.urlError);
    return;
  }
  transfer.easy = curl_easy_init();
  transfer.multi = curl_multi_init();
  if (!transfer.easy || !transfer.multi) {
    transfer.End(Result::ConnectionError, "Out of memory");
    return;
  }
  curl_easy_setopt(transfer.easy, CURLOPT_URL, transfer.curlUrl->c_str());
  curl_easy_setopt(transfer.easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
  curl_easy_setopt(transfer.easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  curl_easy_setopt(transfer.easy, CURLOPT_WRITEDATA, &transfer);
  // Keeps curl from using signals, which suit a program with several threads badly.
  curl_easy_setopt(transfer.easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer.easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_multi_add_handle(transfer.multi, transfer.easy);
  // The loop holds only a weak reference, so a scheduled step does not keep a dropped request's
  // transfer alive; once it is gone, the wait ends.
  PlayerLoop::Current().Schedule(WaitStage::Update, [weak = std::weak_ptr<Transfer>(transfer_)] {
    const auto alive = weak.lock();
    return !alive || alive->Step();
  });
}

Task<void> WebRequest::SendAsync(std::function<void(float)> progress, CancellationToken token) {
  if (token.IsCancellationRequested()) throw OperationCanceledException();
  Send();
  TaskCompletionSource<void> completion;
  // The poll shares ownership of the transfer, so the outcome stays readable if the request is
  // destroyed meanwhile. Its destructor aborts the transfer, and the next poll then fails the task
  // with "Request aborted".
  auto poll = [transfer = transfer_, progress = std::move(progress), token, completion] {
    try {
      if (token.IsCancellationRequested()) {
        transfer->Abort();
        completion.TrySetCanceled();
        return true;
      }
      if (progress) progress(transfer->progress);
      if (!transfer->done) return false;
      // Asked again because the progress receiver called just above may have cancelled the token;
      // cancellation then wins over a finished transfer.
      if (token.IsCancellationRequested()) {
        completion.TrySetCanceled();
        return true;
      }
      switch (transfer->result) {
        case Result::ConnectionError:
        case Result::ProtocolError:
        case Result::DataProcessingError: {
          std::string message = transfer->error.value_or("");
          const std::string response(transfer->body.begin(), transfer->body.end());
          // The server's own explanation follows the error on a new line, unless it is empty or
          // only blanks.
          if (!IsBlank(response)) message += "\n" + response;
          completion.TrySetException(std::make_exception_ptr(WebRequestException(message)));
          break;
        }
        case Result::Success:
        case Result::InProgress:
          completion.TrySetResult();
          break;
      }
    } catch (...) {
      completion.TrySetException(std::current_exception());  // the progress receiver failed
    }
    return true;
  };
  PlayerLoop::Current().Schedule(WaitStage::Update, std::move(poll), [completion] { completion.Abandon(); });
  co_await completion.Task();
}

void WebRequest::Abort() {
  if (transfer_) transfer_->Abort();
}

void WebRequest::Dispose() {
  // A request that was moved from has no transfer left.
  if (!transfer_) return;
  transfer_->Abort();
  transfer_->Release();
}

// These readers need a transfer, so they must not be called on a request that was moved from.
// After Dispose they still work, since only the curl handles are freed and the body stays.
const std::string& WebRequest::url() const { return transfer_->url; }
bool WebRequest::isDone() const { return transfer_->done; }
float WebRequest::downloadProgress() const { return transfer_->progress; }
WebRequest::Result WebRequest::result() const { return transfer_->result; }
const std::optional<std::string>& WebRequest::error() const { return transfer_->error; }
long WebRequest::responseCode() const { return transfer_->responseCode; }
// The span points into the body itself, so more received data or the end of the transfer's life
// invalidates it; text() returns a copy.
std::span<const char> WebRequest::data() const { return transfer_->body; }
std::string WebRequest::text() const { return {transfer_->body.begin(), transfer_->body.end()}; }

}  // namespace engine
