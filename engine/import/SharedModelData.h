#pragma once
// The model data in the shared memory between the importer and the player: a memfd that the
// importer sizes and fills with the encoded model (ModelCodec) and the player maps and decodes.

#include <cstdint>

#include "engine/import/ImportedModel.h"

namespace engine {

class SharedModelData {
 public:
  // Writes the model into the memfd; returns the size written. Throws std::system_error when the
  // memory cannot be had.
  static std::uint64_t Write(int fd, const ImportedModel& model);
  // The model of size bytes in the memfd. Throws std::runtime_error for data that is no whole,
  // sound model, or whose size the memfd does not hold or exceeds limit.
  static ImportedModel Read(int fd, std::uint64_t size, std::uint64_t limit);
};

}  // namespace engine
