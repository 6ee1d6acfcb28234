/*
 * Checks the calling thread, fills a context from the request, then hands an ImportJob to the
 * player loop, which polls it until the load ends.
 */
#include "engine/import/AssetLoader.h"

#include <stdexcept>

#include "engine/core/PlayerLoop.h"
#include "engine/import/ImportJob.h"

namespace engine {

AssetLoaderOptions AssetLoader::CreateDefaultLoaderOptions(bool generateAssets, bool suppressWarnings) {
  if (generateAssets)
    throw std::invalid_argument("Generating asset files needs the editor; the player loads into the scene only");
  AssetLoaderOptions options;
  options.suppressWarnings = suppressWarnings;
  return options;
}

std::shared_ptr<AssetLoaderContext> AssetLoader::LoadModelFromFile(Request request) {
  PlayerLoop& loop = PlayerLoop::Current();
  if (!loop.IsMainThread()) throw std::logic_error("Models are loaded from the main thread");
  auto context = std::make_shared<AssetLoaderContext>();
  context->filename = request.path;
  context->options = request.options;
  context->customData = std::move(request.customData);
  context->wrapperGameObject = request.wrapperGameObject;

  // Read before the request is moved into the job below.
  const bool halted = request.haltTask;
  auto job = std::make_shared<ImportJob>(context, std::move(request));
  // Held weakly, since the job owns the context: a shared pointer here would keep both alive
  // forever.
  context->job_ = job;
  // The loop owns the job from here: its poll ends with the load.
  loop.Schedule(WaitStage::Update, [job] { return job->Poll(); });
  // The pre-load callback runs inside this call, before the caller has the context.
  if (!halted) job->Start();
  return context;
}

}  // namespace engine
