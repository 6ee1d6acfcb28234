// The glasses window with a model of 500,000 triangles: from start to the first picture of the
// fitted model, the player's beside Debian's f3d on the same file in the same run under the same X
// server (reported as a ratio), and the steady frame with the model on show, with its heap
// allocations. Needs a display: run it under xvfb-run -a on a machine without one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/BenchModels.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/RealClock.h"
#include "engine/core/Transform.h"
#include "engine/import/AssetLoader.h"
#include "engine/present/Gl.h"
#include "engine/present/Presenter.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// A bumpy ball of 500,000 triangles.
const fs::path& LargeModel() {
  static const fs::path path = bench::BallModel(500000);
  return path;
}

double Timed(const std::string& command) {
  const auto start = Clock::now();
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  return Seconds(Clock::now() - start).count();
}

// Each road runs once before it is timed, so that neither pays alone for a cold file cache.
double TimedRuns(benchmark::State& state, const std::string& command) {
  Timed(command);
  double total = 0;
  for (auto _ : state) {
    const double run = Timed(command);
    state.SetIterationTime(run);
    total += run;
  }
  return total / static_cast<double>(state.iterations());
}

double f3dSeconds = 0;  // the mean of F3dFirstPicture, for the ratio

void F3dFirstPicture(benchmark::State& state) {
  if (std::system("command -v f3d > /dev/null") != 0) {
    state.SkipWithError("f3d is not installed");
    return;
  }
  const fs::path picture = fs::temp_directory_path() / "mv-bench-f3d.png";
  f3dSeconds = TimedRuns(state, "f3d --resolution 960,540 --output '" + picture.string() + "' '" +
                                    LargeModel().string() + "' > /dev/null 2>&1");
}
BENCHMARK(F3dFirstPicture)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The player from its start (the Java VM, the samples, the list) to the glasses' screenshot of
// the loaded, fitted model.
void ViewerFirstPicture(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / "mv-bench-glasses-data";
  fs::create_directories(data);
  fs::copy_file(LargeModel(), data / "Ball.glb", fs::copy_options::overwrite_existing);
  const fs::path picture = fs::temp_directory_path() / "mv-bench-glasses.png";
  const double seconds = TimedRuns(state, std::string("'") + MV_VIEWER_PATH + "' --fps 0 --data '" + data.string() +
                                              "' --tap Ball.glb --answer yes --until-loaded --screenshot-glasses '" +
                                              picture.string() + "' > /dev/null 2>&1");
  if (f3dSeconds > 0) state.counters["vs_f3d"] = seconds / f3dSeconds;
}
BENCHMARK(ViewerFirstPicture)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both windows over a loop with the model loaded, fitted to 0.7 and placed 1.5 in front of the camera.
struct ModelOnShow {
  ModelOnShow() : loop(clock), presenter(loop, Settings()) {
    engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    engine::AssetLoader::LoadModelFromFile({
        .path = LargeModel().string(),
        .onMaterialsLoad = [this](engine::AssetLoaderContext& context) { model = context.rootGameObject; },
        .onError = [](const engine::LoadError& error) { throw std::runtime_error(error.ToString()); },
    });
    while (!model) loop.RunFrame();
    model->SetActive(true);
    engine::Bounds box = model->GetComponentInChildren<engine::Renderer>()->bounds();
    for (engine::Renderer* renderer : model->GetComponentsInChildren<engine::Renderer>()) box.Encapsulate(renderer->bounds());
    const engine::Vector3 size = box.size();
    model->transform().SetLocalScale(engine::Vector3(0.7f / std::max({size.x, size.y, size.z})));
    model->transform().SetPosition({0, 0, 1.5f});
    for (int frame = 0; frame < 10; ++frame) loop.RunFrame();
  }
  ~ModelOnShow() { engine::Object::DestroyImmediate(model.TryGet()); }

  static engine::Presenter::Settings Settings() {
    engine::Presenter::Settings settings;
    settings.vsync = false;
    return settings;
  }

  engine::RealClock clock;
  engine::PlayerLoop loop;
  engine::Presenter presenter;
  engine::Ref<engine::GameObject> model;
};

// One frame of the player loop with both windows drawn and shown, waiting for the GPU to finish.
void SteadyFrameWithTheModel(benchmark::State& state) {
  ModelOnShow show;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    show.loop.RunFrame();
    glFinish();
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(SteadyFrameWithTheModel)->Unit(benchmark::kMillisecond)->MinTime(3);

// The glasses' picture alone: drawn and finished by the GPU, not shown.
void GlassesDraw(benchmark::State& state) {
  ModelOnShow show;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    show.presenter.glasses()->Draw();
    glFinish();
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(GlassesDraw)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
