/*
 * Grows a centre-and-extents box by taking its lowest and highest corners and turning them back
 * into centre and half size.
 */
#include "engine/math/Bounds.h"

#include <glm/common.hpp>

namespace engine {

void Bounds::SetMinMax(const Vector3& lo, const Vector3& hi) {
  extents = (hi - lo) * 0.5f;
  center = lo + extents;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  // Two opposite corners span the other box.
  Encapsulate(other.center - other.extents);
  Encapsulate(other.center + other.extents);
}

}  // namespace engine
