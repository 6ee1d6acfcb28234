#pragma once
// Loads 3D models (FBX, glTF binary, OBJ with its MTL and textures) into the scene. The file is
// parsed and converted by the importer program in a process of its own (ImportProcess); the main
// thread only builds the object tree from its result. Every callback arrives on the main thread,
// in this order: progress from 0, rising; model created (the object tree exists, hidden, without
// materials); at the end of that frame, materials done; progress 1. A failure or a cancellation
// ends the load instead in the error callback, and no callback follows it. Call it on the main thread.

#include <any>
#include <functional>
#include <memory>
#include <string>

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

  // One load, filled with designated initialisers; every callback may be left out.
  struct Request {
    std::string path;
    ContextCallback onLoad = nullptr;           // model created
    ContextCallback onMaterialsLoad = nullptr;  // materials done
    ProgressCallback onProgress = nullptr;
    ErrorCallback onError = nullptr;
    GameObject* wrapperGameObject = nullptr;  // the parent of the model's root; none: the active scene's root
    AssetLoaderOptions options = {};
    std::any customData = {};             // stays on the context for the callbacks
    bool haltTask = false;                // the load waits for the context's Continue
    ContextCallback onPreLoad = nullptr;  // on the main thread, just before the importer starts
    bool isZipFile = false;               // zip archives are not read: the load ends in its error callback
  };

  // The default options. generateAssets asks for asset files next to the model, which only an
  // editor makes: the player refuses it with std::invalid_argument.
  static AssetLoaderOptions CreateDefaultLoaderOptions(bool generateAssets = false, bool suppressWarnings = false);

  // Starts a load and returns its context at once.
  static std::shared_ptr<AssetLoaderContext> LoadModelFromFile(Request request);
};

}  // namespace engine
