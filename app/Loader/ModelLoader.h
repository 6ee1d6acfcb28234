#pragma once
// The model manager's wrapper of the model loader: starts one load from a file path with the
// loader's default options, forwards its progress, turns its four callbacks into one completion
// that gets the model's root object (or nothing when the load fails), logs load errors with a
// text for the user, and asks the load it started last to cancel.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Delegate.h"
#include "engine/import/AssetLoaderContext.h"
#include "engine/import/LoadError.h"

namespace app {

class ModelLoader {
 public:
  ModelLoader() = default;
  // Asks a load still running to stop, without a log line: nobody is left to take its model.
  ~ModelLoader();
  ModelLoader(const ModelLoader&) = delete;
  ModelLoader& operator=(const ModelLoader&) = delete;

  // Every progress value of a load, 0 to 1.
  engine::Delegate<void(float)> ProgressUpdateEvent;

  // Starts a load; loadCompleted gets the model's root object, or an absent one when the load
  // fails. For a missing file no load starts and loadCompleted waits, uncalled, until the next Load.
  void Load(const std::string& fullPath, std::function<void(engine::Ref<engine::GameObject>)> loadCompleted);
  // Asks the most recently started load to stop.
  void Cancel();

  // The text for the user that a load error gives: the first row of a fixed table whose words the
  // error's text holds, lower-cased.
  static std::string GetUserFriendlyErrorMessage(const engine::LoadError& error);

 private:
  void OnLoad(engine::AssetLoaderContext& assetLoaderContext);
  void OnMaterialsLoad(engine::AssetLoaderContext& assetLoaderContext);
  void OnProgress(engine::AssetLoaderContext& assetLoaderContext, float progress);
  void OnError(const engine::LoadError& error);
  // Calls the completion with the object, once, and clears it.
  void Complete(engine::Ref<engine::GameObject> loaded);

  std::function<void(engine::Ref<engine::GameObject>)> _loadCompleted;
  std::shared_ptr<engine::AssetLoaderContext> _currentLoaderContext;
  // A private field of our own, named as the engine names its fields: the loader's callbacks
  // reach this wrapper only while it lives.
  std::shared_ptr<ModelLoader*> self_ = std::make_shared<ModelLoader*>(this);
};

}  // namespace app
