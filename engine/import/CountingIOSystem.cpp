/*
 * Opens plain files for the importer, each wrapped in a stream that reports its reads back here as
 * parse progress.
 */
#include "engine/import/CountingIOSystem.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "engine/import/CountingIOStream.h"

namespace engine {
namespace {

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

CountingIOSystem::CountingIOSystem(std::filesystem::path modelFile, ImportProgress& progress)
    : modelFile_(std::move(modelFile)), progress_(progress) {
  std::error_code error;
  modelSize_ = std::filesystem::file_size(modelFile_, error);
  // On failure file_size returns the largest value; 0 instead turns progress reporting off in
  // CountRead.
  if (error) modelSize_ = 0;
}

bool CountingIOSystem::Exists(const char* file) const { return IsFile(file); }

Assimp::IOStream* CountingIOSystem::Open(const char* file, const char* mode) {
  const std::filesystem::path path = std::filesystem::path(file).lexically_normal();
  std::unique_ptr<Assimp::IOStream> inner(IsFile(path) ? files_.Open(file, mode) : nullptr);
  if (inner == nullptr) {
    // Normalised paths make "a/./b.png" and "a/b.png" one entry; the model itself is never listed.
    if (path != modelFile_.lexically_normal() &&
        std::find(missingFiles_.begin(), missingFiles_.end(), path) == missingFiles_.end()) {
      missingFiles_.push_back(path);
    }
    return nullptr;
  }
  return new CountingIOStream(std::move(inner), *this);
}

void CountingIOSystem::Close(Assimp::IOStream* stream) { delete stream; }

void CountingIOSystem::CountRead(std::size_t bytes) {
  bytesRead_ += bytes;
  if (modelSize_ > 0) {
    // Reads of companion files and repeated reads count too, so the ratio can pass 1 and
    // RaiseWithin clamps it. Half the model's size gives 0.25.
    progress_.RaiseWithin(0, ImportProgress::parseEnd,
                          static_cast<float>(static_cast<double>(bytesRead_) / modelSize_));
  }
}

}  // namespace engine
