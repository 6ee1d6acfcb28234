/*
 * Keeps the importer's path and limits in one static object that getters and setters share without
 * a lock.
 */
#include "engine/import/ImporterSettings.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

// The shift is done in 64 bits, as the result does not fit a 32-bit int.
constexpr std::uint64_t maxAddressSpace = std::uint64_t{3} << 30;

std::filesystem::path BesideThisProgram() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  // When the link cannot be read, the empty folder leaves the bare program name, a relative path.
  return (error ? std::filesystem::path() : self.parent_path()) / "model-viewer-importer";
}

std::uint64_t HalfTheMemory() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return maxAddressSpace;
  // With 4 GiB of memory this gives 2 GiB; with 16 GiB the half, 8 GiB, is cut to 3 GiB.
  return std::min(static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 2, maxAddressSpace);
}

// All settings in one place, made with their defaults on first use.
struct Settings {
  std::filesystem::path importerPath = BesideThisProgram();
  std::uint64_t addressSpaceLimit = HalfTheMemory();
  unsigned cpuTimeLimit = 60;
};

// The first call, even from a setter, works out all the defaults.
Settings& Current() {
  static Settings settings;
  return settings;
}

}  // namespace

const std::filesystem::path& ImporterSettings::importerPath() { return Current().importerPath; }
void ImporterSettings::SetImporterPath(std::filesystem::path path) { Current().importerPath = std::move(path); }
std::uint64_t ImporterSettings::addressSpaceLimit() { return Current().addressSpaceLimit; }
void ImporterSettings::SetAddressSpaceLimit(std::uint64_t bytes) { Current().addressSpaceLimit = bytes; }
unsigned ImporterSettings::cpuTimeLimit() { return Current().cpuTimeLimit; }
void ImporterSettings::SetCpuTimeLimit(unsigned seconds) { Current().cpuTimeLimit = seconds; }

}  // namespace engine
