#pragma once
// The main thread's side of one load. The player loop polls it once a frame at the update stage:
// it reports progress, ends the load at a cancellation, builds the object tree from the
// importer's result (then, at the end of that frame, the materials), and delivers each callback
// guarded, so that a failing callback is logged and the load goes on.

#include <memory>
#include <optional>

#include "engine/import/AssetLoader.h"
#include "engine/import/ImportProcess.h"
#include "engine/import/ImportedModel.h"
#include "engine/import/ModelBuilder.h"
#include "engine/tasks/CancellationTokenRegistration.h"

namespace engine {

class ImportJob : public std::enable_shared_from_this<ImportJob> {
 public:
  ImportJob(std::shared_ptr<AssetLoaderContext> context, AssetLoader::Request request);

  // Runs the pre-load callback and starts the importer; only the first call counts.
  void Start();
  // One frame's step; true once the load has ended.
  bool Poll();

 private:
  enum class Stage { Halted, Importing, Materials };

  void Report(float progress);
  bool Fail(const LoadError& error);

  std::shared_ptr<AssetLoaderContext> context_;
  AssetLoader::Request request_;
  Stage stage_ = Stage::Halted;
  float reported_ = -1;
  std::shared_ptr<ImportProcess> process_;
  // Stops the importer the moment the load is cancelled, from whichever thread cancels it.
  CancellationTokenRegistration onCancel_;
  std::optional<ImportedModel> model_;
  ModelBuilder::Renderers renderers_;
};

}  // namespace engine
