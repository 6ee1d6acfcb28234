#include "tests/import/LoadRecorder.h"

#include <thread>

#include "engine/core/GameObject.h"

namespace engine::testing {

std::shared_ptr<AssetLoaderContext> LoadRecorder::Load(const std::string& path, AssetLoaderOptions options,
                                                       GameObject* wrapper, bool halt, bool zip) {
  return AssetLoader::LoadModelFromFile(
      path,
      [this](AssetLoaderContext& context) {
        Note("load");
        root = context.rootGameObject;
        rootHiddenAtLoad = root && !root->activeSelf();
        if (onLoad) onLoad(context);
      },
      [this](AssetLoaderContext&) {
        Note("materials");
        materialsDone = true;
      },
      [this](AssetLoaderContext&, float value) {
        Note("progress");
        progress.push_back(value);
      },
      [this](const LoadError& failure) {
        Note("error");
        error = failure.ToString();
      },
      wrapper, options, std::string("custom"), halt, [this](AssetLoaderContext&) { Note("preload"); }, zip);
}

bool LoadRecorder::RunUntilEnded(PlayerLoop& loop, int maxFrames) {
  // The last report comes in the frame of materials done.
  for (int frame = 0; frame < maxFrames && !ended(); ++frame) {
    loop.RunFrame();
    std::this_thread::yield();  // let the worker have the core
  }
  return ended();
}

void LoadRecorder::Note(std::string event) {
  allOnMainThread = allOnMainThread && PlayerLoop::Current().IsMainThread();
  events.push_back(std::move(event));
}

}  // namespace engine::testing
