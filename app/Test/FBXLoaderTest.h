#pragma once
// A developer's harness: loads one fixed model from the data folder straight through the model
// loader, with colliders on its meshes, logs the load, and shows the model one unit in front of
// the main camera with a bounds control and a manipulator. Each load adds one more model.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/import/AssetLoaderContext.h"
#include "engine/import/LoadError.h"

namespace app {

class FBXLoaderTest : public engine::Behaviour {
 public:
  // Set in the scene; the model root is optional.
  engine::Ref<engine::Transform> _modelRoot;
  engine::Ref<engine::Prefab> _boundingBoxVisual;

  void LoadModel();

 private:
  void OnProgress(engine::AssetLoaderContext& assetLoaderContext, float progress);
  void OnError(const engine::LoadError& error);
  void OnLoad(engine::AssetLoaderContext& assetLoaderContext);
  void OnMaterialsLoad(engine::AssetLoaderContext& assetLoaderContext);

  engine::Ref<engine::GameObject> _currentLoadedObject;
};

}  // namespace app
