#pragma once
// Clips the element's descendants to its rectangle: outside it they are neither drawn nor touched.
// A scroll view's viewport carries one.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

class RectMask2D final : public Behaviour {
 public:
  // Whether a screen point lies inside every enabled mask on the object and above it.
  static bool IsVisibleAt(const GameObject& object, const Vector2& screenPoint);
};

}  // namespace engine
