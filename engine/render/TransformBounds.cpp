#include "engine/render/TransformBounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds TransformBounds(const Matrix4x4& toSpace, const Bounds& box) {
  // The centre moves with the full transform; each axis of the result spans the absolute
  // projections of the extents, which is the box of all eight corners.
  const Vector3 center = Vector3(toSpace * Vector4(box.center, 1));
  Vector3 extents(0);
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vector3(toSpace[axis])) * box.extents[axis];
  Bounds result;
  result.center = center;
  result.extents = extents;
  return result;
}

}  // namespace engine
