// The viewer scene's first second against its steady frames, started as the player starts it, in
// the player's own order, on the real clock at 60 frames a second. Arg 0 creates the Java VM on the
// main thread before the scene, as the player once did; arg 1 starts it in the background, as the
// player does now. A process starts its VM once: run one arg a process (bench/startup.sh does).
// A frame's interval is what the wearer sees: from the start of one frame to the start of the next.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "app/CustomController/CustomController.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/RealClock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/RuntimeInitializer.h"
#include "engine/java/Jvm.h"
#include "engine/xr/XRGeneralSettings.h"
#include "glasses/DesktopClassPath.h"
#include "scenes/BuildList.h"
#include "scenes/RuntimeInitializers.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto framePeriod = std::chrono::microseconds(16667);

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::size_t ListRows() {
  const auto* controller = engine::FindObjectOfType<app::CustomController>(true);
  return controller && controller->_fileListContents ? controller->_fileListContents->transform().childCount() : 0;
}

void FirstSecondAgainstSteadyFrames(benchmark::State& state) {
  const bool inBackground = state.range(0) == 1;
  const fs::path data = fs::temp_directory_path() / ("startup_bench_" + std::to_string(::getpid()));
  // The samples are there already, as on every start after the first: the list is built at start.
  fs::create_directories(data / "Samples");
  fs::copy(MV_PACKAGED_ASSETS_DIR, data / "Samples", fs::copy_options::recursive);
  using com::kelvodar::devices::android::zorvalibrary::DesktopClassPath;
  const engine::JvmOptions java{DesktopClassPath::Jars(), {}, DesktopClassPath::WarmClasses()};
  const auto report = [](const std::exception& error) { std::fprintf(stderr, "no Java VM: %s\n", error.what()); };

  for (auto _ : state) {
    engine::RealClock clock;
    engine::PlayerLoop loop(clock);  // the application's paths are services of the loop
    engine::Application::SetPersistentDataPath(data.string());
    engine::Application::SetStreamingAssetsPath(MV_PACKAGED_ASSETS_DIR);
    const auto start = Clock::now();
    if (inBackground) {
      engine::Jvm::CreateInBackground(java, report);
    } else {
      try {
        engine::Jvm::Create(java);
      } catch (const std::exception& error) {
        report(error);
      }
    }
    engine::SceneManager::SetBuildList(scenes::BuildList());
    engine::XRGeneralSettings::Instance().Manager().InitializeLoaderSync();
    engine::RuntimeInitializer::RunBeforeSceneLoad(scenes::RuntimeInitializers());
    engine::SceneManager::LoadScene(0);
    engine::SceneManager::ApplyPendingLoad();
    const double toFirstFrame = Milliseconds(Clock::now() - start).count();

    std::vector<double> intervals, work;
    std::size_t rowsAfterFirstFrame = 0;
    auto next = Clock::now();
    auto previousStart = next;
    for (int frame = 0; frame < 120; ++frame) {
      std::this_thread::sleep_until(next);
      const auto frameStart = Clock::now();
      if (frame > 0) intervals.push_back(Milliseconds(frameStart - previousStart).count());
      previousStart = frameStart;
      loop.RunFrame();
      work.push_back(Milliseconds(Clock::now() - frameStart).count());
      if (frame == 0) rowsAfterFirstFrame = ListRows();
      next = std::max(next + framePeriod, Clock::now());
    }
    const std::vector<double> firstIntervals(intervals.begin(), intervals.begin() + 59);
    const std::vector<double> steadyIntervals(intervals.begin() + 59, intervals.end());
    const double longest = *std::max_element(firstIntervals.begin(), firstIntervals.end());
    const double steady = Median(steadyIntervals);
    state.counters["to_first_frame_ms"] = toFirstFrame;
    state.counters["longest_interval_first_s_ms"] = longest;
    state.counters["steady_interval_ms"] = steady;
    state.counters["longest/steady"] = longest / steady;
    state.counters["longest_work_first_s_ms"] = *std::max_element(work.begin(), work.begin() + 60);
    state.counters["steady_work_ms"] = Median(std::vector<double>(work.begin() + 60, work.end()));
    state.counters["rows_after_first_frame"] = static_cast<double>(rowsAfterFirstFrame);
  }
  fs::remove_all(data);
}
BENCHMARK(FirstSecondAgainstSteadyFrames)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
