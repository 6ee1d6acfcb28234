#pragma once

namespace engine {

// The frame a rotation is given in.
enum class Space { World, Self };

}  // namespace engine
