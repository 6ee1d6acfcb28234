#include "engine/io/File.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/PlayerLoop.h"
#include "engine/io/IOException.h"
#include "engine/io/Path.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {
namespace {

// Big enough to keep the system calls few, small enough to notice a cancellation soon.
constexpr std::size_t chunkSize = std::size_t{1} << 20;

std::string SystemError(int error) { return std::generic_category().message(error); }

std::string FolderOf(const std::string& path) {
  const std::string folder = Path::GetDirectoryName(path);
  return folder.empty() ? "." : folder;
}

std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// A name beside the destination that no other write of this process or another one picks:
// ".NAME.PID.N.tmp".
std::string TemporaryPath(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return Path::Combine(FolderOf(path), "." + FileNameOf(path) + "." + std::to_string(::getpid()) + "." +
                                           std::to_string(counter.fetch_add(1)) + ".tmp");
}

// The writer of a temporary name of this path, or none for any other name.
std::optional<pid_t> WriterOf(std::string_view temporary, const std::string& path) {
  const std::string prefix = "." + FileNameOf(path) + ".";
  if (!temporary.starts_with(prefix) || !temporary.ends_with(".tmp")) return std::nullopt;
  const std::string_view middle = temporary.substr(prefix.size(), temporary.size() - prefix.size() - 4);
  pid_t writer = 0;
  unsigned number = 0;
  const char* end = middle.data() + middle.size();
  const auto [dot, pidError] = std::from_chars(middle.data(), end, writer);
  if (pidError != std::errc() || dot == end || *dot != '.') return std::nullopt;
  const auto [last, numberError] = std::from_chars(dot + 1, end, number);
  if (numberError != std::errc() || last != end) return std::nullopt;
  return writer;
}

// Removes what writes of this path that were killed left behind. A temporary of a process that
// still runs, this one included, may be a write in flight and stays. Best effort: a temporary
// that cannot be removed is no reason to fail this write.
void RemoveStaleTemporaries(const std::string& path) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), error)) {
    const auto writer = WriterOf(entry.path().filename().string(), path);
    if (writer && *writer != ::getpid() && ::kill(*writer, 0) != 0 && errno == ESRCH) ::unlink(entry.path().c_str());
  }
}

// Writes the whole file under a temporary name and renames it into place; throws IOException or
// OperationCanceledException, and leaves no temporary file behind when it throws.
void WriteAtomically(const std::string& path, const std::vector<char>& bytes, const CancellationToken& token) {
  RemoveStaleTemporaries(path);
  const std::string temporary = TemporaryPath(path);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) throw IOException("Could not write the file " + path + ": " + SystemError(errno));
  const auto fail = [&](std::exception_ptr failure, bool opened) {
    if (opened) ::close(fd);
    ::unlink(temporary.c_str());
    std::rethrow_exception(failure);
  };

  std::size_t written = 0;
  while (written < bytes.size()) {
    if (token.IsCancellationRequested()) fail(std::make_exception_ptr(OperationCanceledException()), true);
    const std::size_t size = std::min(chunkSize, bytes.size() - written);
    const ssize_t result = ::write(fd, bytes.data() + written, size);
    if (result < 0 && errno == EINTR) continue;
    if (result < 0) fail(std::make_exception_ptr(IOException("Could not write the file " + path + ": " + SystemError(errno))), true);
    written += static_cast<std::size_t>(result);
  }
  // On disk before it carries the real name, so that a crash never leaves a short file there.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int error = errno;
    fail(std::make_exception_ptr(IOException("Could not write the file " + path + ": " + SystemError(error))), false);
  }
  if (token.IsCancellationRequested()) fail(std::make_exception_ptr(OperationCanceledException()), false);
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    fail(std::make_exception_ptr(IOException("Could not write the file " + path + ": " + SystemError(errno))), false);
  }
}

}  // namespace

bool File::Exists(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

void File::Delete(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) throw IOException("Could not delete the file " + path + ": it is a folder");
  std::filesystem::remove(path, error);
  if (error) throw IOException("Could not delete the file " + path + ": " + error.message());
}

Task<void> File::WriteAllBytesAsync(const std::string& path, std::span<const char> bytes, CancellationToken token) {
  if (token.IsCancellationRequested()) throw OperationCanceledException();
  PlayerLoop& loop = PlayerLoop::Current();
  const std::shared_ptr<MainThreadQueue> queue = loop.mainThreadQueue();
  TaskCompletionSource<void> completion;
  // The loop keeps track of the write, so that what awaits it when the loop ends goes with the
  // loop's other waits instead of staying suspended for ever.
  loop.Schedule(
      WaitStage::Update, [task = completion.Task()] { return task.IsCompleted(); },
      [completion] { completion.Abandon(); });
  std::thread([path, content = std::vector<char>(bytes.begin(), bytes.end()), token, queue, completion] {
    std::exception_ptr failure;
    try {
      WriteAtomically(path, content, token);
    } catch (...) {
      failure = std::current_exception();
    }
    queue->Post([completion, failure] {
      if (!failure) {
        completion.TrySetResult();
        return;
      }
      try {
        std::rethrow_exception(failure);
      } catch (const OperationCanceledException&) {
        completion.TrySetCanceled();
      } catch (...) {
        completion.TrySetException(failure);
      }
    });
  }).detach();
  co_await completion.Task();
}

}  // namespace engine
