#pragma once
// The importer process: the work of model-viewer-importer, which the player starts for each model
// load (ImportProcess). It confines itself before it reads a byte of the model (an address-space,
// processor-time and descriptor limit, no core file, no new privileges, and an end with the thread
// of the player that started it), then parses and converts the model, sends its progress or its
// failure on the message pipe, and writes the model data into the shared memory.
// Its arguments: the address space it may add to what it has at its start, in bytes; its
// processor-time limit in seconds; the model file.

#include <span>

namespace engine {

class ImporterProgram {
 public:
  // The process's exit status: 0 when it has said how the import went, 2 for wrong arguments.
  static int Main(std::span<char* const> arguments);
};

}  // namespace engine
