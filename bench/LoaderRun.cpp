#include "bench/LoaderRun.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/import/AssetLoader.h"

namespace bench {

LoaderRun LoadWhileFramesRun(engine::PlayerLoop& loop, const std::filesystem::path& file) {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;
  bool ended = false;
  engine::Ref<engine::GameObject> model;
  LoaderRun run;
  const auto start = Clock::now();
  engine::AssetLoader::LoadModelFromFile(
      file.string(), nullptr,
      [&](engine::AssetLoaderContext& context) {
        ended = true;
        model = context.rootGameObject;
      },
      nullptr, [](const engine::LoadError& error) { throw std::runtime_error(error.ToString()); }, nullptr,
      engine::AssetLoader::CreateDefaultLoaderOptions());
  run.mainThread = Seconds(Clock::now() - start).count();
  const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / 60));
  auto next = Clock::now() + period;
  while (!ended) {
    std::this_thread::sleep_until(next);
    next += period;
    const auto frameStart = Clock::now();
    loop.RunFrame();
    const double frame = Seconds(Clock::now() - frameStart).count();
    run.longestFrame = std::max(run.longestFrame, frame);
    run.mainThread += frame;
  }
  run.seconds = Seconds(Clock::now() - start).count();
  engine::Object::DestroyImmediate(model.TryGet());
  return run;
}

}  // namespace bench
