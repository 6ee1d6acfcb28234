#pragma once
// An axis-aligned rectangle: its lower-left corner and its size.

#include "engine/math/Vector.h"

namespace engine {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included, as a finger on the border still touches the element.
  bool Contains(const Vector2& point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
