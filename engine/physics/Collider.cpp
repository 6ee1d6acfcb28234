#include "engine/physics/Collider.h"

#include "engine/core/PlayerLoop.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() { PlayerLoop::Current().Service<PhysicsWorld>(); }

std::optional<float> Collider::Raycast(const Vector3& origin, const Vector3& direction) const {
  if (!syncedWorldToLocal_) return std::nullopt;
  // An affine map keeps the ray parameter, so the local hit parameter is the world distance.
  const Matrix4x4& toLocal = *syncedWorldToLocal_;
  return IntersectLocal(Vector3(toLocal * Vector4(origin, 1)), Vector3(toLocal * Vector4(direction, 0)));
}

}  // namespace engine
