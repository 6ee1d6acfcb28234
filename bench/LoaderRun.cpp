/*
 * Starts a load, then drives the player loop on a fixed schedule until a callback reports the end;
 * the model is destroyed after the timings are taken, so its cost stays out of them.
 */
#include "bench/LoaderRun.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/import/AssetLoader.h"

namespace bench {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

LoaderRun RunFramesUntil(engine::PlayerLoop& loop, Clock::time_point start, const std::function<bool()>& ended) {
  LoaderRun run;
  // Work done since start, such as the call that began the load, counts as main-thread time but
  // not towards the longest frame.
  run.mainThread = Seconds(Clock::now() - start).count();
  const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / 60));
  auto next = Clock::now() + period;
  while (!ended()) {
    std::this_thread::sleep_until(next);
    // Deadlines advance by the schedule, not from the frame's end: after a 50 ms frame the next
    // ones have already passed, so frames run without sleeping until they catch up.
    next += period;
    const auto frameStart = Clock::now();
    loop.RunFrame();
    const double frame = Seconds(Clock::now() - frameStart).count();
    run.longestFrame = std::max(run.longestFrame, frame);
    run.mainThread += frame;
  }
  run.seconds = Seconds(Clock::now() - start).count();
  return run;
}

LoaderRun LoadWhileFramesRun(engine::PlayerLoop& loop, const std::filesystem::path& file) {
  bool ended = false;
  engine::Ref<engine::GameObject> model;
  const auto start = Clock::now();
  engine::AssetLoader::LoadModelFromFile({
      .path = file.string(),
      .onMaterialsLoad =
          [&](engine::AssetLoaderContext& context) {
            ended = true;
            model = context.rootGameObject;
          },
      .onError = [](const engine::LoadError& error) { throw std::runtime_error(error.ToString()); },
  });
  const LoaderRun run = RunFramesUntil(loop, start, [&] { return ended; });
  engine::Object::DestroyImmediate(model.TryGet());
  return run;
}

}  // namespace bench
