#pragma once
// Where the importer program is and the limits it runs under. Set them on the main thread before
// a load starts; a load that has started keeps the ones it began with.

#include <cstdint>
#include <filesystem>

namespace engine {

class ImporterSettings {
 public:
  // The importer program; by default model-viewer-importer beside the running executable.
  static const std::filesystem::path& importerPath();
  static void SetImporterPath(std::filesystem::path path);

  // The address space in bytes that the importer may take beyond what it holds at its start (its
  // program and libraries); by default half the machine's memory, at most 3 GiB.
  static std::uint64_t addressSpaceLimit();
  static void SetAddressSpaceLimit(std::uint64_t bytes);

  // The importer's processor time in seconds; by default 60.
  static unsigned cpuTimeLimit();
  static void SetCpuTimeLimit(unsigned seconds);
};

}  // namespace engine
