#pragma once
// The start-up code the player runs before it loads its first scene.

#include <span>

#include "engine/input/RuntimeInitializer.h"

namespace scenes {

std::span<const engine::Initializer> RuntimeInitializers();

}  // namespace scenes
