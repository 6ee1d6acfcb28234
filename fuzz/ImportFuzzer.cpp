// Fuzzes the importer's work on one model file, as the importer process does it: the bytes become
// a file with this target's extension, which is parsed and converted, and the model data then
// goes through the hand-over's encoding and decoding. Faults inside Assimp are expected (that is
// why the importer has a process of its own); scripts/fuzz.sh tells them from faults of ours.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/import/ImportProgress.h"
#include "engine/import/ModelCodec.h"
#include "engine/import/ModelImport.h"

namespace {

// The file each input is written to, alone in a fresh folder that goes when the fuzzer ends.
class ScratchFile {
 public:
  ScratchFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mv-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    file_ = folder_ / (std::string("model") + MV_FUZZ_EXTENSION);
  }
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::filesystem::path& Write(const std::uint8_t* data, std::size_t size) const {
    std::ofstream(file_, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file_;
  }

 private:
  std::filesystem::path folder_;
  std::filesystem::path file_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScratchFile scratch;
  engine::ImportProgress progress;
  const auto outcome = engine::ModelImport::Import(scratch.Write(data, size), progress);
  if (const auto* model = std::get_if<engine::ImportedModel>(&outcome)) {
    std::vector<std::byte> bytes(engine::ModelCodec::EncodedSize(*model));
    engine::ModelCodec::Encode(*model, bytes);
    engine::ModelCodec::Decode(bytes);
  }
  return 0;
}
