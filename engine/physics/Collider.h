#pragma once
// A shape of its object that ray casts can hit. The physics world knows a collider by the pose it
// had at the last transform sync (see Physics); one added since then is not in it yet.

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider : public Component {
 public:
  // The distance along a world ray (unit direction) to the nearest point of the shape, at the
  // synced pose; none when it misses or the collider is not synced yet.
  std::optional<float> Raycast(const Vector3& origin, const Vector3& direction) const;

 protected:
  Collider();

  // The ray parameter of the nearest hit for a ray in the collider's own space (not normalised).
  virtual std::optional<float> IntersectLocal(const Vector3& origin, const Vector3& direction) const = 0;

 private:
  friend class Physics;
  std::optional<Matrix4x4> syncedWorldToLocal_;
};

}  // namespace engine
