#include "engine/import/AssetLoader.h"

#include <stdexcept>

#include "engine/core/PlayerLoop.h"
#include "engine/import/ImportJob.h"

namespace engine {

AssetLoaderOptions AssetLoader::CreateDefaultLoaderOptions(bool generateAssets, bool suppressWarnings) {
  if (generateAssets) throw std::invalid_argument("Generating asset files needs the editor; the player loads into the scene only");
  AssetLoaderOptions options;
  options.suppressWarnings = suppressWarnings;
  return options;
}

std::shared_ptr<AssetLoaderContext> AssetLoader::LoadModelFromFile(
    const std::string& path, ContextCallback onLoad, ContextCallback onMaterialsLoad, ProgressCallback onProgress,
    ErrorCallback onError, GameObject* wrapperGameObject, AssetLoaderOptions options, std::any customData,
    bool haltTask, ContextCallback onPreLoad, bool isZipFile) {
  PlayerLoop& loop = PlayerLoop::Current();
  if (!loop.IsMainThread()) throw std::logic_error("Models are loaded from the main thread");
  auto context = std::make_shared<AssetLoaderContext>();
  context->filename = path;
  context->options = options;
  context->customData = std::move(customData);
  context->wrapperGameObject = wrapperGameObject;

  auto job = std::make_shared<ImportJob>(
      context,
      ImportJob::Callbacks{std::move(onLoad), std::move(onMaterialsLoad), std::move(onProgress), std::move(onError),
                           std::move(onPreLoad)},
      isZipFile);
  context->job_ = job;
  // The loop owns the job from here: its poll ends with the load.
  loop.Schedule(WaitStage::Update, [job] { return job->Poll(); });
  if (!haltTask) job->Start();
  return context;
}

}  // namespace engine
