#pragma once
// Draws a mesh that a skeleton deforms: each vertex follows its bones, by its weights, from the
// pose the mesh was bound in. Its box is the bind pose's, carried by the root bone, so that fitting
// and colliders measure the model as it was made, not as a clip bends it in this frame.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class Transform;

class SkinnedMeshRenderer final : public Renderer {
 public:
  // The mesh's bind-pose box, moved as far as the root bone has moved since binding; a zero box at
  // the object's origin without a mesh.
  Bounds localBounds() const override;
  // Fills matrices with one matrix a bind pose of the mesh: the bone's local-to-world times its
  // bind pose, in the renderer's space, which takes a vertex from the bind pose to where the bone
  // has it now. While a bone is missing every matrix is the identity, so the mesh keeps its bind
  // pose, and the first call that finds one missing logs a warning. Reuses the vector's storage.
  void GetSkinningMatrices(std::vector<Matrix4x4>& matrices) const;

  std::shared_ptr<const Mesh> sharedMesh;
  std::vector<Ref<Transform>> bones;  // one a bind pose of the mesh, in its order
  Ref<Transform> rootBone;            // one of the bones; without it the box stays with the renderer

 private:
  Matrix4x4 SkinningMatrix(const Matrix4x4& worldToRenderer, std::size_t bone) const;

  mutable bool warnedMissingBone_ = false;
};

}  // namespace engine
