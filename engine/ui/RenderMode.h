#pragma once
// Where a canvas is drawn: over the phone screen, in front of a camera, or as a panel in the world.

#include <cstdint>

namespace engine {

enum class RenderMode : std::int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

}  // namespace engine
