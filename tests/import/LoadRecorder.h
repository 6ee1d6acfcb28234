#pragma once
// Records what one model load delivers, and drives frames until it has ended.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/PlayerLoop.h"
#include "engine/import/AssetLoader.h"

namespace engine::testing {

class LoadRecorder {
 public:
  // Starts a load of path that records every callback.
  std::shared_ptr<AssetLoaderContext> Load(const std::string& path,
                                           AssetLoaderOptions options = AssetLoader::CreateDefaultLoaderOptions(),
                                           GameObject* wrapper = nullptr, bool halt = false, bool zip = false);
  // Runs frames until the load has ended in its last progress report or its error.
  bool RunUntilEnded(PlayerLoop& loop);
  bool ended() const { return materialsDone || error.has_value(); }

  std::vector<std::string> events;  // "progress", "load", "materials", "error", "preload", in order
  std::vector<float> progress;
  std::optional<std::string> error;  // the error's full text
  bool materialsDone = false;
  bool allOnMainThread = true;
  bool rootHiddenAtLoad = false;
  Ref<GameObject> root;                             // as given at model created
  std::function<void(AssetLoaderContext&)> onLoad;  // run after recording model created

 private:
  void Note(std::string event);
};

}  // namespace engine::testing
