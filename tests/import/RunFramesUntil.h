#pragma once
// Waiting for a model load's worker: frames run until the condition holds, the worker getting the
// core between frames. The bound is in frames, never in time.

#include <functional>
#include <thread>

#include "engine/core/PlayerLoop.h"

namespace engine::testing {

inline bool RunFramesUntil(PlayerLoop& loop, const std::function<bool()>& condition, int maxFrames = 5'000'000) {
  for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
    loop.RunFrame();
    std::this_thread::yield();
  }
  return condition();
}

}  // namespace engine::testing
