#pragma once
// Draws each bounds control's visuals: the box between its handles as lines and each handle as a
// small cube of a steady size on screen, the one under the pointer in the highlight colour.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/present/GpuMeshes.h"
#include "engine/render/Mesh.h"

namespace engine {

class BoundsControl;
class GameObject;
class SceneShader;

class BoundsVisualsRenderer {
 public:
  // The handles of a control's visuals, in the order of the corners of the unit box (bit 0 x, bit 1
  // y, bit 2 z set for +0.5); fewer when the visuals have fewer children.
  static void CollectHandles(const BoundsControl& control, std::vector<GameObject*>& handles);
  // A handle's side as a fraction of its distance from the eye.
  static constexpr float handleSize = 0.02f;

  BoundsVisualsRenderer(const SceneShader& shader, GpuMeshes& meshes);
  // Frees the line buffer; the GL context must be current.
  ~BoundsVisualsRenderer();
  BoundsVisualsRenderer(const BoundsVisualsRenderer&) = delete;
  BoundsVisualsRenderer& operator=(const BoundsVisualsRenderer&) = delete;

  void Draw(const Matrix4x4& viewProjection, const Vector3& eye, const GameObject* highlighted);

 private:
  void DrawControl(const BoundsControl& control, const Vector3& eye, const GameObject* highlighted);

  const SceneShader& shader_;
  GpuMeshes& meshes_;
  std::shared_ptr<Mesh> cube_;
  std::uint32_t lineArray_ = 0;
  std::uint32_t lineBuffer_ = 0;
  std::vector<GameObject*> handles_;
  std::vector<Vector3> lines_;
};

}  // namespace engine
