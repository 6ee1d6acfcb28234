/*
 * Casts a ray against each triangle of the shared mesh and keeps the smallest ray parameter. The
 * ray is in the collider's own space and its direction need not have unit length, so the result
 * counts multiples of that direction. Without a mesh there is no hit.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Moeller-Trumbore: the ray parameter where the ray crosses the triangle.
std::optional<float> IntersectTriangle(const Vector3& origin, const Vector3& direction, const Vector3& a,
                                       const Vector3& b, const Vector3& c) {
  const Vector3 edge1 = b - a;
  const Vector3 edge2 = c - a;
  const Vector3 p = glm::cross(direction, edge2);
  const float determinant = glm::dot(edge1, p);
  // Near zero when the ray runs parallel to the triangle or the triangle has no area. The sign is
  // ignored, so both faces count.
  if (std::abs(determinant) < 1e-12f) return std::nullopt;
  const float inverse = 1.0f / determinant;
  const Vector3 s = origin - a;
  const float u = glm::dot(s, p) * inverse;
  if (u < 0 || u > 1) return std::nullopt;
  const Vector3 q = glm::cross(s, edge1);
  const float v = glm::dot(direction, q) * inverse;
  // u and v weigh b and c, leaving 1 - u - v for a; a negative weight lies outside.
  if (v < 0 || u + v > 1) return std::nullopt;
  const float t = glm::dot(edge2, q) * inverse;
  if (t < 0) return std::nullopt;
  return t;
}

}  // namespace

std::optional<float> MeshCollider::IntersectLocal(const Vector3& origin, const Vector3& direction) const {
  if (!sharedMesh) return std::nullopt;
  std::optional<float> nearest;
  const auto& vertices = sharedMesh->vertices;
  for (const auto& indices : sharedMesh->subMeshes) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const auto hit = IntersectTriangle(origin, direction, vertices[indices[i]], vertices[indices[i + 1]],
                                         vertices[indices[i + 2]]);
      if (hit && (!nearest || *hit < *nearest)) nearest = hit;
    }
  }
  return nearest;
}

}  // namespace engine
