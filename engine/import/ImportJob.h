#pragma once
// The main thread's side of one load. The player loop polls it once a frame at the update stage:
// it reports progress, ends the load at a cancellation, builds the object tree from the worker's
// result (then, at the end of that frame, the materials), and delivers each callback guarded, so
// that a failing callback is logged and the load goes on.

#include <memory>
#include <optional>

#include "engine/import/AssetLoader.h"
#include "engine/import/ImportedModel.h"
#include "engine/import/ModelBuilder.h"
#include "engine/import/ModelImport.h"

namespace engine {

class ImportJob : public std::enable_shared_from_this<ImportJob> {
 public:
  struct Callbacks {
    AssetLoader::ContextCallback onLoad;
    AssetLoader::ContextCallback onMaterialsLoad;
    AssetLoader::ProgressCallback onProgress;
    AssetLoader::ErrorCallback onError;
    AssetLoader::ContextCallback onPreLoad;
  };

  ImportJob(std::shared_ptr<AssetLoaderContext> context, Callbacks callbacks, bool isZipFile);

  // Runs the pre-load callback and hands the parse to a worker; only the first call counts.
  void Start();
  // One frame's step; true once the load has ended.
  bool Poll();

 private:
  enum class Stage { Halted, Parsing, Materials };

  void Report(float progress);
  bool Fail(const LoadError& error);

  std::shared_ptr<AssetLoaderContext> context_;
  Callbacks callbacks_;
  bool isZipFile_;
  Stage stage_ = Stage::Halted;
  float reported_ = -1;
  std::shared_ptr<ModelImport> import_;
  std::optional<ImportedModel> model_;
  ModelBuilder::Renderers renderers_;
};

}  // namespace engine
