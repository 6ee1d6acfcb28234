/*
 * Computes the matrices that pose a mesh by its bones, and its box as the root bone carries it.
 * Both rely on SkinningMatrix, which checks nothing, so its callers first make sure that the bone
 * and its bind pose exist.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TransformBounds.h"

namespace engine {

Bounds SkinnedMeshRenderer::localBounds() const {
  if (!sharedMesh) return Bounds();
  const auto root = std::find(bones.begin(), bones.end(), rootBone);
  const auto index = static_cast<std::size_t>(root - bones.begin());
  // An empty rootBone could match an empty entry in bones, so finding it in the list is not
  // enough.
  if (!rootBone || root == bones.end() || index >= sharedMesh->bindposes.size()) return sharedMesh->bounds;
  return TransformBounds(SkinningMatrix(transform().worldToLocalMatrix(), index), sharedMesh->bounds);
}

void SkinnedMeshRenderer::GetSkinningMatrices(std::vector<Matrix4x4>& matrices) const {
  const std::size_t count = sharedMesh ? sharedMesh->bindposes.size() : 0;
  // Identities go in first, so the early return on a missing bone leaves the whole mesh unposed
  // rather than half posed.
  matrices.assign(count, Matrix4x4(1));
  for (std::size_t bone = 0; bone < count; ++bone) {
    if (bone < bones.size() && bones[bone]) continue;
    if (!warnedMissingBone_) {
      warnedMissingBone_ = true;
      Debug::LogWarning("SkinnedMeshRenderer '" + gameObject().name + "': bone " + std::to_string(bone) +
                        " is missing, so the mesh keeps its bind pose");
    }
    return;
  }
  const Matrix4x4 worldToRenderer = transform().worldToLocalMatrix();
  for (std::size_t bone = 0; bone < count; ++bone) matrices[bone] = SkinningMatrix(worldToRenderer, bone);
}

Matrix4x4 SkinnedMeshRenderer::SkinningMatrix(const Matrix4x4& worldToRenderer, std::size_t bone) const {
  // Read from the right: bind pose to bone, bone to world, world to renderer.
  return worldToRenderer * bones[bone]->localToWorldMatrix() * sharedMesh->bindposes[bone];
}

}  // namespace engine
