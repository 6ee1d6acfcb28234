#pragma once
// Queries of the physics world. The world takes over the colliders' poses at each transform sync:
// once a frame before drawing, and whenever SyncTransforms is called, so that code which has just
// moved objects can query them at their new poses in the same frame.

#include <limits>
#include <optional>

#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
 public:
  // The world takes over the poses of every collider on an active object of the loaded scenes.
  static void SyncTransforms();
  // The nearest collider on an active object that the ray meets within maxDistance.
  static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                           float maxDistance = std::numeric_limits<float>::infinity());
};

}  // namespace engine
