#pragma once
// The importer's file system for one load: plain files only (a folder is no model), the bytes
// read counted as parse progress against the model file's size, and the files it looked for in
// vain noted, so that the load can say which part of a model is missing.

#include <assimp/DefaultIOSystem.h>

#include <assimp/IOSystem.hpp>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/import/ImportProgress.h"

namespace engine {

class CountingIOSystem final : public Assimp::IOSystem {
 public:
  CountingIOSystem(std::filesystem::path modelFile, ImportProgress& progress);

  bool Exists(const char* file) const override;
  char getOsSeparator() const override { return '/'; }
  Assimp::IOStream* Open(const char* file, const char* mode = "rb") override;
  void Close(Assimp::IOStream* stream) override;

  // Called by its streams.
  void CountRead(std::size_t bytes);
  // Files other than the model that could not be opened, each once, in the order looked for.
  const std::vector<std::filesystem::path>& missingFiles() const { return missingFiles_; }

 private:
  std::filesystem::path modelFile_;
  ImportProgress& progress_;
  Assimp::DefaultIOSystem files_;
  std::uintmax_t modelSize_ = 0;
  std::uintmax_t bytesRead_ = 0;
  std::vector<std::filesystem::path> missingFiles_;
};

}  // namespace engine
