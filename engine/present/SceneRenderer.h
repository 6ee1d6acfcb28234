#pragma once
// Draws the scene's meshes from a camera: every renderer on an active object, each sub-mesh with
// its material (the base colour times the main texture), depth-tested, back faces culled unless
// the material is double-sided; opaque surfaces first, then translucent ones from far to near.
// Nothing is allocated once the vectors have grown to the scene.

#include <vector>

#include "engine/math/Vector.h"
#include "engine/present/GpuMeshes.h"
#include "engine/present/GpuTextures.h"

namespace engine {

class GameObject;
class Material;
class Renderer;
class SceneShader;

class SceneRenderer {
 public:
  SceneRenderer(const SceneShader& shader, GpuMeshes& meshes, GpuTextures& textures)
      : shader_(shader), meshes_(meshes), textures_(textures) {}

  void Draw(const Matrix4x4& viewProjection, const Vector3& eye);

 private:
  struct Item {
    const Renderer* renderer;
    const GpuMeshes::Buffers* buffers;
    const Material* material;
    int subMesh;
    float distance;  // from the eye to the renderer's box, for the translucent order
  };

  void Collect(GameObject& object, const Vector3& eye);
  void DrawItem(const Item& item);

  const SceneShader& shader_;
  GpuMeshes& meshes_;
  GpuTextures& textures_;
  std::vector<Item> opaque_;
  std::vector<Item> translucent_;
  std::vector<Matrix4x4> bones_;
};

}  // namespace engine
