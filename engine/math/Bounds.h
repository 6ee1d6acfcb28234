#pragma once
// An axis-aligned box given by its centre and extents (half its size).

#include "engine/math/Vector.h"

namespace engine {

class Bounds {
 public:
  Bounds() = default;
  Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max);

  // Grows the box to hold the point, or the other box.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);

  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};
};

}  // namespace engine
