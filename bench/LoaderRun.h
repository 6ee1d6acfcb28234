#pragma once
// One model load through the AssetLoader while the player loop runs its frames at 60 a second, as
// the viewer loads; the model is destroyed at the end, as one the viewer replaces.

#include <filesystem>

#include "engine/core/PlayerLoop.h"

namespace bench {

struct LoaderRun {
  double seconds = 0;       // from the call to the last callback
  double longestFrame = 0;  // seconds
  double mainThread = 0;    // seconds inside frames
};

LoaderRun LoadWhileFramesRun(engine::PlayerLoop& loop, const std::filesystem::path& file);

}  // namespace bench
