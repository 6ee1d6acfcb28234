#pragma once
// Whether Transform::Rotate turns about the object's own axes or the world's.

namespace engine {

// The frame a rotation is given in.
enum class Space { World, Self };

}  // namespace engine
