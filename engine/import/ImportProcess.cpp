#include "engine/import/ImportProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
// glibc 2.36 declares these without C linkage for C++.
extern "C" {
#include <sys/pidfd.h>
}
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/import/ImportProgress.h"
#include "engine/import/ImporterSettings.h"
#include "engine/import/SharedModelData.h"

extern char** environ;

namespace engine {
namespace {

std::system_error SystemError(const std::string& what, int error = errno) {
  return {error, std::system_category(), what};
}

// The descriptor moved to a number above the importer's own, so that setting those up in the
// child cannot overwrite it.
UniqueFd AboveImporterDescriptors(int fd) {
  const UniqueFd original(fd);
  const int moved = fd < 0 ? -1 : ::fcntl(fd, F_DUPFD_CLOEXEC, ImporterMessage::modelFd + 1);
  if (moved < 0) throw SystemError("cannot start the importer");
  return UniqueFd(moved);
}

// The spawn's file actions and attributes, destroyed with it.
class SpawnSetup {
 public:
  SpawnSetup(int pipeEnd, int modelData) {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnd, ImporterMessage::pipeFd);
    posix_spawn_file_actions_adddup2(&actions, modelData, ImporterMessage::modelFd);
    // Nothing else of the player's reaches the importer: no Java VM descriptor, no socket.
    posix_spawn_file_actions_addclosefrom_np(&actions, ImporterMessage::modelFd + 1);
    // The player's threads block and ignore signals for their own reasons; the importer starts clean.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
};

// The player's environment, with glibc's allocator asked to back the importer's heap with huge
// pages and to grow it in large steps. A fresh process pays a page fault for every page its parse
// touches; this takes a third off the import of a large model. Tunables the user set come after
// ours, so they still win.
std::vector<std::string> ImporterEnvironment() {
  std::string tunables = "GLIBC_TUNABLES=glibc.malloc.hugetlb=1:glibc.malloc.top_pad=268435456";
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable = *entry;
    if (variable.starts_with("GLIBC_TUNABLES=")) {
      tunables += ":" + std::string(variable.substr(variable.find('=') + 1));
    } else {
      environment.emplace_back(variable);
    }
  }
  environment.push_back(std::move(tunables));
  return environment;
}

// The pointers that a new program's arguments and environment are handed over as.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Waits for the process to end and reaps it; how it ended.
siginfo_t Reap(int pidfd) {
  siginfo_t ended{};
  while (::waitid(P_PIDFD, static_cast<id_t>(pidfd), &ended, WEXITED) != 0 && errno == EINTR) {
  }
  return ended;
}

std::string SignalName(int signal) {
  const char* name = ::sigabbrev_np(signal);
  return name != nullptr ? std::string("SIG") + name : "signal " + std::to_string(signal);
}

}  // namespace

ImportProcess::ImportProcess(const std::filesystem::path& file)
    : addressSpaceLimit_(ImporterSettings::addressSpaceLimit()), cpuTimeLimit_(ImporterSettings::cpuTimeLimit()) {
  try {
    Start(file);
  } catch (const std::system_error& failure) {
    if (pidfd_) {  // started, but no thread watches it
      Interrupt();
      Reap(pidfd_.get());
    }
    Settle(LoadError(failure.what()));
  }
}

ImportProcess::~ImportProcess() { Kill(); }

void ImportProcess::Start(const std::filesystem::path& file) {
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw SystemError("cannot start the importer");
  UniqueFd readEnd(ends[0]);
  const UniqueFd writeEnd = AboveImporterDescriptors(ends[1]);
  if (::fcntl(readEnd.get(), F_SETFL, O_NONBLOCK) != 0) throw SystemError("cannot start the importer");
  modelData_ = AboveImporterDescriptors(::memfd_create("model-data", MFD_CLOEXEC));

  const std::filesystem::path& importer = ImporterSettings::importerPath();
  std::vector<std::string> arguments{importer, std::to_string(addressSpaceLimit_), std::to_string(cpuTimeLimit_), file};
  std::vector<std::string> environment = ImporterEnvironment();
  SpawnSetup setup(writeEnd.get(), modelData_.get());
  pid_t pid = 0;
  if (const int error = ::posix_spawn(&pid, importer.c_str(), &setup.actions, &setup.attributes,
                                      Pointers(arguments).data(), Pointers(environment).data());
      error != 0) {
    throw SystemError("cannot start the importer \"" + importer.string() + "\"", error);
  }
  // Only this object reaps the importer, so its pid names it until then.
  pidfd_ = UniqueFd(::pidfd_open(pid, 0));
  if (!pidfd_) {
    const int error = errno;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    throw SystemError("cannot watch the importer", error);
  }
  watcher_ = std::thread([this, pipe = std::move(readEnd)]() mutable { Watch(std::move(pipe)); });
}

void ImportProcess::Interrupt() const {
  if (pidfd_) ::pidfd_send_signal(pidfd_.get(), SIGKILL, nullptr, 0);
}

void ImportProcess::Kill() {
  Interrupt();
  if (watcher_.joinable()) watcher_.join();
}

std::optional<ImportProcess::Outcome> ImportProcess::TakeOutcome() {
  std::lock_guard lock(mutex_);
  return std::exchange(outcome_, std::nullopt);
}

void ImportProcess::Watch(UniqueFd pipe) {
  ImporterMessageReader reader;
  Report report;
  bool pipeOpen = true;
  while (true) {
    std::array<pollfd, 2> watched{{{pidfd_.get(), POLLIN, 0}, {pipe.get(), POLLIN, 0}}};
    if (::poll(watched.data(), pipeOpen ? 2 : 1, -1) < 0) continue;  // interrupted
    if (pipeOpen && watched[1].revents != 0) pipeOpen = Drain(pipe.get(), reader, report);
    if (watched[0].revents != 0) {
      // Ended: what it wrote before is all in the pipe.
      if (pipeOpen) Drain(pipe.get(), reader, report);
      break;
    }
  }
  Outcome outcome = Conclude(Reap(pidfd_.get()), report);
  // Given back here rather than on the main thread: freeing a large model's pages takes milliseconds.
  modelData_.Reset();
  Settle(std::move(outcome));
}

bool ImportProcess::Drain(int pipe, ImporterMessageReader& reader, Report& report) {
  std::array<char, 4096> buffer;
  while (true) {
    const ssize_t count = ::read(pipe, buffer.data(), buffer.size());
    if (count == 0) return false;
    if (count < 0) return errno == EAGAIN || errno == EINTR;
    reader.Append({buffer.data(), static_cast<std::size_t>(count)});
    try {
      while (auto message = reader.Next()) Take(*message, report);
    } catch (const std::runtime_error& malformed) {
      report.protocolError = malformed.what();
      Interrupt();
      return false;
    }
  }
}

void ImportProcess::Take(const ImporterMessage& message, Report& report) {
  switch (message.kind) {
    case ImporterMessage::Kind::Progress: {
      float value = 0;
      std::memcpy(&value, message.payload.data(), sizeof value);
      if (std::isfinite(value) && value > progress()) {
        progress_.store(std::min(value, ImportProgress::conversionEnd), std::memory_order_relaxed);
      }
      break;
    }
    case ImporterMessage::Kind::MemoryExhausted:
      report.memoryExhausted = true;
      break;
    case ImporterMessage::Kind::Failed:
      report.failure = message.payload;
      break;
    case ImporterMessage::Kind::Finished: {
      std::uint64_t size = 0;
      std::memcpy(&size, message.payload.data(), sizeof size);
      report.modelSize = size;
      break;
    }
  }
}

ImportProcess::Outcome ImportProcess::Conclude(const siginfo_t& ended, const Report& report) const {
  // The model data is whole once it is announced, however the importer ends after that.
  if (report.modelSize) return ReadModel(*report.modelSize);
  if (report.protocolError) return LoadError(*report.protocolError);
  // An allocation the limit refused may end the importer in any way: in an error, a crash, an abort.
  if (report.memoryExhausted) {
    return LoadError("the importer ran out of memory (its limit is " + std::to_string(addressSpaceLimit_ >> 20) +
                     " MiB)");
  }
  if (report.failure) return LoadError(*report.failure);
  if (ended.si_code == CLD_KILLED || ended.si_code == CLD_DUMPED) {
    std::string reason = "the importer stopped: " + SignalName(ended.si_status);
    if (ended.si_status == SIGXCPU) {
      reason += " (over its processor time limit of " + std::to_string(cpuTimeLimit_) + " s)";
    }
    return LoadError(reason);
  }
  if (ended.si_code == CLD_EXITED && ended.si_status != 0) {
    return LoadError("the importer ended with status " + std::to_string(ended.si_status));
  }
  return LoadError("the importer ended without a model");
}

ImportProcess::Outcome ImportProcess::ReadModel(std::uint64_t size) const {
  try {
    return SharedModelData::Read(modelData_.get(), size, addressSpaceLimit_);
  } catch (const std::bad_alloc&) {
    return LoadError("out of memory while taking the model from the importer");
  } catch (const std::exception& failure) {
    return LoadError(failure.what());
  }
}

void ImportProcess::Settle(Outcome outcome) {
  std::lock_guard lock(mutex_);
  outcome_ = std::move(outcome);
}

}  // namespace engine
