#pragma once
// Where a ray met a collider.

#include "engine/math/Vector.h"

namespace engine {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point{0, 0, 0};  // world space
  float distance = 0;      // from the ray's origin
};

}  // namespace engine
