#pragma once
// One model load: what it was asked for, the model's root object once it is built, and the source
// that cancels it. Every callback of the load gets it; AssetLoader returns it at once.

#include <any>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/import/AssetLoaderOptions.h"
#include "engine/tasks/CancellationTokenSource.h"

namespace engine {

class ImportJob;

class AssetLoaderContext {
 public:
  AssetLoaderContext() = default;
  AssetLoaderContext(const AssetLoaderContext&) = delete;
  AssetLoaderContext& operator=(const AssetLoaderContext&) = delete;

  // Starts a load that was asked for halted; does nothing for one that has started.
  void Continue();

  std::string filename;
  AssetLoaderOptions options;
  std::any customData;
  Ref<GameObject> wrapperGameObject;  // the parent of the model's root, when one was given
  Ref<GameObject> rootGameObject;     // absent until the object tree exists, and once it is destroyed
  // Cancel stops the importer at once; the load ends in its error callback at its next step, by
  // the next frame at the latest, with the importer's process reaped.
  CancellationTokenSource cancellationTokenSource;

 private:
  friend class AssetLoader;
  std::weak_ptr<ImportJob> job_;
};

}  // namespace engine
