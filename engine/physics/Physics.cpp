/*
 * Stores each collider's world-to-local matrix and casts rays against those stored poses. A
 * collider moved after SyncTransforms is still hit at its old pose until the next sync.
 */
#include "engine/physics/Physics.h"

#include <glm/geometric.hpp>

#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

void Physics::SyncTransforms() {
  for (Collider* collider : FindObjectsOfType<Collider>()) {
    collider->syncedWorldToLocal_ = collider->transform().worldToLocalMatrix();
  }
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance) {
  if (glm::length(direction) == 0) return std::nullopt;
  // Unit length makes the ray parameter a world distance, comparable with maxDistance.
  const Vector3 unit = glm::normalize(direction);
  std::optional<RaycastHit> nearest;
  for (Collider* collider : FindObjectsOfType<Collider>()) {
    const auto distance = collider->Raycast(origin, unit);
    // At equal distances the collider found first stays.
    if (!distance || *distance > maxDistance || (nearest && *distance >= nearest->distance)) continue;
    nearest = RaycastHit{collider, origin + unit * *distance, *distance};
  }
  return nearest;
}

}  // namespace engine
