#pragma once
// The axis-aligned box, in another space, that holds a box after a transform to that space.

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace engine {

Bounds TransformBounds(const Matrix4x4& toSpace, const Bounds& box);

}  // namespace engine
