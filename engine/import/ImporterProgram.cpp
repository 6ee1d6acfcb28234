#include "engine/import/ImporterProgram.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/import/ImporterMessage.h"
#include "engine/import/ModelImport.h"
#include "engine/import/SharedModelData.h"

namespace engine {
namespace {

constexpr rlim_t descriptorLimit = 64;

struct Arguments {
  std::uint64_t addressSpace = 0;
  unsigned cpuSeconds = 0;
  std::filesystem::path file;
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value == 0) return std::nullopt;
  return value;
}

std::optional<Arguments> Parse(std::span<char* const> arguments) {
  if (arguments.size() != 4) return std::nullopt;
  const auto addressSpace = ParseNumber<std::uint64_t>(arguments[1]);
  const auto cpuSeconds = ParseNumber<unsigned>(arguments[2]);
  if (!addressSpace || !cpuSeconds) return std::nullopt;
  return Arguments{*addressSpace, *cpuSeconds, arguments[3]};
}

void Send(ImporterMessage::Kind kind, std::string_view payload = {}) {
  ImporterMessage::Send(ImporterMessage::pipeFd, kind, payload);
}

template <class T>
std::string_view BytesOf(const T& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::optional<std::string> Limit(int resource, rlim_t soft, rlim_t hard) {
  const rlimit limit{soft, hard};
  if (::setrlimit(resource, &limit) == 0) return std::nullopt;
  return std::string("the importer cannot limit itself: ") + std::strerror(errno);
}

// The address space the process holds now, its libraries and stack mostly. Counted in, it lets
// the limit mean the same under sanitizers, whose runtimes reserve terabytes of it at start.
rlim_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// The importer's confinement; an error text when a part of it cannot be had.
std::optional<std::string> Confine(const Arguments& arguments) {
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
    return std::string("the importer cannot confine itself: ") + std::strerror(errno);
  }
  // A crash leaves no core file in the player's working folder.
  if (auto failure = Limit(RLIMIT_CORE, 0, 0)) return failure;
  if (auto failure = Limit(RLIMIT_NOFILE, descriptorLimit, descriptorLimit)) return failure;
  // SIGXCPU at the limit; should that be caught, SIGKILL a second later.
  if (auto failure = Limit(RLIMIT_CPU, arguments.cpuSeconds, arguments.cpuSeconds + 1)) return failure;
  const rlim_t addressSpace = AddressSpaceInUse() + arguments.addressSpace;
  return Limit(RLIMIT_AS, addressSpace, addressSpace);
}

// Says once that the limit refused memory: whatever follows (an error, a crash, an abort) then
// reads as what it is.
void OnMemoryExhausted() {
  static bool said = false;
  if (!said) Send(ImporterMessage::Kind::MemoryExhausted);
  said = true;
  throw std::bad_alloc();
}

}  // namespace

int ImporterProgram::Main(std::span<char* const> arguments) {
  const auto parsed = Parse(arguments);
  if (!parsed) {
    std::fprintf(stderr,
                 "usage: model-viewer-importer EXTRA_ADDRESS_SPACE_BYTES CPU_SECONDS MODEL_FILE\n"
                 "(started by model-viewer, which reads descriptors %d and %d)\n",
                 ImporterMessage::pipeFd, ImporterMessage::modelFd);
    return 2;
  }
  if (auto failure = Confine(*parsed)) {
    Send(ImporterMessage::Kind::Failed, *failure);
    return 0;
  }
  std::set_new_handler(OnMemoryExhausted);
  ImportProgress progress([](float value) { Send(ImporterMessage::Kind::Progress, BytesOf(value)); });
  const auto handOver = [](ImportedModel& model) {
    try {
      const std::uint64_t size = SharedModelData::Write(ImporterMessage::modelFd, model);
      Send(ImporterMessage::Kind::Finished, BytesOf(size));
    } catch (const std::system_error& failure) {
      Send(ImporterMessage::Kind::Failed, std::string("the importer cannot hand the model over: ") + failure.what());
    }
    // The process ends here, Assimp's scene and the model unfreed: the kernel takes the memory
    // back at once, where the heap would spend milliseconds that the player waits for.
    std::_Exit(0);
  };
  if (const auto failure = ModelImport::Import(parsed->file, progress, handOver)) {
    Send(ImporterMessage::Kind::Failed, failure->message());
  }
  return 0;
}

}  // namespace engine
