#pragma once
// What one model load makes besides the model's objects.

namespace engine {

class AssetLoaderOptions {
 public:
  bool suppressWarnings = false;   // no warning lines for what the model lacks (a material file, a texture)
  bool generateColliders = false;  // a MeshCollider on every object with a mesh
};

}  // namespace engine
