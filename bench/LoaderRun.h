#pragma once
// A model load while the player loop runs its frames at 60 a second, as the viewer loads, timed.

#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/core/PlayerLoop.h"

namespace bench {

struct LoaderRun {
  double seconds = 0;       // from the call to the last callback
  double longestFrame = 0;  // seconds
  double mainThread = 0;    // seconds inside frames
};

// Runs frames at 60 a second from start until ended holds, timing them.
LoaderRun RunFramesUntil(engine::PlayerLoop& loop, std::chrono::steady_clock::time_point start,
                         const std::function<bool()>& ended);
// A load through the AssetLoader; the model is destroyed at the end, as one the viewer replaces.
LoaderRun LoadWhileFramesRun(engine::PlayerLoop& loop, const std::filesystem::path& file);

}  // namespace bench
