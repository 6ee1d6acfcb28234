#pragma once
// A collider of a mesh's triangles, hit from either side.

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider final : public Collider {
 public:
  std::shared_ptr<const Mesh> sharedMesh;

 protected:
  std::optional<float> IntersectLocal(const Vector3& origin, const Vector3& direction) const override;
};

}  // namespace engine
