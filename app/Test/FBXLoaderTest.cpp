/*
 * Starts a load and follows it through four callbacks. OnLoad hides the root object,
 * OnMaterialsLoad parents it, adds the controls, places it and shows it, and the other two only
 * log. _currentLoadedObject refers to the latest model alone; earlier ones stay in the scene.
 */
#include "app/Test/FBXLoaderTest.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/import/AssetLoader.h"
#include "engine/interaction/BoundsControl.h"
#include "engine/interaction/ObjectManipulator.h"
#include "engine/io/Path.h"
#include "engine/render/Camera.h"

namespace app {

void FBXLoaderTest::LoadModel() {
  const std::string path = engine::Path::Combine(engine::Application::persistentDataPath(), "WomWithPaddleFree.glb");
  engine::AssetLoaderOptions options = engine::AssetLoader::CreateDefaultLoaderOptions(false, false);
  // Asked of the loader because this class adds no collider of its own.
  options.generateColliders = true;
  // A harness gone with its scene hears nothing of its loads.
  const engine::Ref<FBXLoaderTest> self(this);
  // Each callback holds its own copy of self and tests it when called, not when the load starts,
  // so a load may outlast the harness.
  engine::AssetLoader::LoadModelFromFile({
      .path = path,
      .onLoad = [self](engine::AssetLoaderContext& context) { if (self) self->OnLoad(context); },
      .onMaterialsLoad = [self](engine::AssetLoaderContext& context) { if (self) self->OnMaterialsLoad(context); },
      .onProgress = [self](engine::AssetLoaderContext& context, float progress) { if (self) self->OnProgress(context, progress); },
      .onError = [self](const engine::LoadError& error) { if (self) self->OnError(error); },
      .options = options,
  });
}

void FBXLoaderTest::OnProgress(engine::AssetLoaderContext&, float progress) {
  engine::Debug::Log(fmt::format("OnProgress : {}", progress));
}

void FBXLoaderTest::OnError(const engine::LoadError& error) { engine::Debug::Log("OnError : " + error.ToString()); }

void FBXLoaderTest::OnLoad(engine::AssetLoaderContext& assetLoaderContext) {
  engine::Debug::Log("OnLoad");
  // Keeps the model out of sight until its materials have arrived.
  assetLoaderContext.rootGameObject->SetActive(false);
}

void FBXLoaderTest::OnMaterialsLoad(engine::AssetLoaderContext& assetLoaderContext) {
  engine::Debug::Log("OnMaterialsLoad");
  // Assigned before the test, so a load without a root object also clears the reference to the
  // previous model.
  _currentLoadedObject = assetLoaderContext.rootGameObject;
  if (!_currentLoadedObject) {
    engine::Debug::LogWarning("GameObject is null");
    return;
  }
  engine::GameObject& model = *_currentLoadedObject;
  // Without a model root the object keeps the parent the loader gave it. The world position set
  // below holds in either case.
  if (_modelRoot) model.transform().SetParent(&*_modelRoot, true);
  model.AddComponent<engine::BoundsControl>().SetBoundsVisualsPrefab(_boundingBoxVisual.TryGet());
  model.AddComponent<engine::ObjectManipulator>();
  // Looked up for each load, so the model appears before whichever camera is the main one at that
  // moment.
  const engine::Transform& camera = engine::Ref<engine::Camera>(engine::Camera::main())->transform();
  model.transform().SetPosition(camera.position() + camera.forward());
  // Comes last, so that the model first appears parented, equipped and in place.
  model.SetActive(true);
}

}  // namespace app
