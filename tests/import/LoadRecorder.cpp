/*
 * Starts a model load whose callbacks write down what happens, in the order it happens, and runs
 * frames until the load has ended. The callbacks first go through Note, which logs the event's
 * name and checks the thread, and then store what came with the event. They hold the recorder's
 * address, so it must stay in place and outlive the load.
 */
#include "tests/import/LoadRecorder.h"

#include "engine/core/GameObject.h"
#include "tests/import/RunFramesUntil.h"

namespace engine::testing {

std::shared_ptr<AssetLoaderContext> LoadRecorder::Load(const std::string& path, AssetLoaderOptions options,
                                                       GameObject* wrapper, bool halt, bool zip) {
  return AssetLoader::LoadModelFromFile({
      .path = path,
      .onLoad =
          [this](AssetLoaderContext& context) {
            Note("load");
            root = context.rootGameObject;
            rootHiddenAtLoad = root && !root->activeSelf();
            if (onLoad) onLoad(context);
          },
      .onMaterialsLoad =
          [this](AssetLoaderContext&) {
            Note("materials");
            materialsDone = true;
          },
      .onProgress =
          [this](AssetLoaderContext&, float value) {
            Note("progress");
            progress.push_back(value);
          },
      .onError =
          [this](const LoadError& failure) {
            Note("error");
            error = failure.ToString();
          },
      .wrapperGameObject = wrapper,
      .options = options,
      .customData = std::string("custom"),
      .haltTask = halt,
      .onPreLoad = [this](AssetLoaderContext&) { Note("preload"); },
      .isZipFile = zip,
  });
}

bool LoadRecorder::RunUntilEnded(PlayerLoop& loop) {
  return RunFramesUntil(loop, [this] { return ended(); });
}

// The flag can only fall: one callback off the main thread leaves it false for good.
void LoadRecorder::Note(std::string event) {
  allOnMainThread = allOnMainThread && PlayerLoop::Current().IsMainThread();
  events.push_back(std::move(event));
}

}  // namespace engine::testing
