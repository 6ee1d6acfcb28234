#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::optional<float> BoxCollider::IntersectLocal(const Vector3& origin, const Vector3& direction) const {
  // Slab test: the ray is inside the box between the latest entry and the earliest exit.
  const Vector3 lo = center - size * 0.5f;
  const Vector3 hi = center + size * 0.5f;
  float enter = 0;
  float exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(direction[axis]) < 1e-12f) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
      continue;
    }
    float near = (lo[axis] - origin[axis]) / direction[axis];
    float far = (hi[axis] - origin[axis]) / direction[axis];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    exit = std::min(exit, far);
    if (enter > exit) return std::nullopt;
  }
  return enter;
}

}  // namespace engine
