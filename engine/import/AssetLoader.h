#pragma once
// Loads 3D models (FBX, glTF binary, OBJ with its MTL and textures) into the scene. Parsing,
// mesh conversion and texture decoding run on a worker thread; the main thread only builds the
// object tree from their results. Every callback arrives on the main thread, in this order:
// progress from 0, rising; model created (the object tree exists, hidden, without materials); at
// the end of that frame, materials done; progress 1. A failure or a cancellation ends the load instead in
// the error callback, and no callback follows it. Call it on the main thread.

#include <any>
#include <functional>
#include <memory>
#include <string>

#include <assimp/postprocess.h>

#include "engine/import/AssetLoaderContext.h"
#include "engine/import/AssetLoaderOptions.h"
#include "engine/import/LoadError.h"

namespace engine {

class GameObject;

class AssetLoader {
 public:
  using ContextCallback = std::function<void(AssetLoaderContext&)>;
  using ProgressCallback = std::function<void(AssetLoaderContext&, float)>;
  using ErrorCallback = std::function<void(const LoadError&)>;

  // Assimp's processing of every load: triangles, shared vertices, normals where the file has
  // none, a check of the result, and the engine's left-handed space (z mirrored).
  static constexpr unsigned postProcessSteps = aiProcess_Triangulate | aiProcess_JoinIdenticalVertices |
                                               aiProcess_GenSmoothNormals | aiProcess_ValidateDataStructure |
                                               aiProcess_MakeLeftHanded;

  // The default options. generateAssets asks for asset files next to the model, which only an
  // editor makes: the player refuses it with std::invalid_argument.
  static AssetLoaderOptions CreateDefaultLoaderOptions(bool generateAssets = false, bool suppressWarnings = false);

  // Starts a load and returns its context at once. The model's root object is made under
  // wrapperGameObject (nullptr: at the active scene's root). customData stays on the context for
  // the callbacks. With haltTask the load waits for the context's Continue. onPreLoad runs on the
  // main thread just before the parse starts. Zip archives are not read: isZipFile ends the load
  // in its error callback.
  static std::shared_ptr<AssetLoaderContext> LoadModelFromFile(
      const std::string& path, ContextCallback onLoad, ContextCallback onMaterialsLoad, ProgressCallback onProgress,
      ErrorCallback onError, GameObject* wrapperGameObject, AssetLoaderOptions options, std::any customData = {},
      bool haltTask = false, ContextCallback onPreLoad = nullptr, bool isZipFile = false);
};

}  // namespace engine
