#pragma once
// The scenes of the player, in build order; the first one is loaded at start-up.

#include <vector>

#include "engine/core/SceneManager.h"

namespace scenes {

std::vector<engine::SceneDefinition> BuildList();

}  // namespace scenes
