#pragma once
// A box collider, given by its centre and size in its object's space.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};

 protected:
  std::optional<float> IntersectLocal(const Vector3& origin, const Vector3& direction) const override;
};

}  // namespace engine
