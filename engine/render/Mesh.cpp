/*
 * Derives the mesh's box and triangle count from its arrays as they stand at the call.
 */
#include "engine/render/Mesh.h"

#include <glm/common.hpp>

namespace engine {

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds = Bounds();
    return;
  }
  // Starting from a real vertex keeps the origin out of the box of a mesh that lies away from it.
  Vector3 lo = vertices.front();
  Vector3 hi = lo;
  for (const Vector3& vertex : vertices) {
    lo = glm::min(lo, vertex);
    hi = glm::max(hi, vertex);
  }
  bounds.SetMinMax(lo, hi);
}

std::size_t Mesh::triangleCount() const {
  std::size_t count = 0;
  for (const auto& indices : subMeshes) count += indices.size() / 3;
  return count;
}

}  // namespace engine
