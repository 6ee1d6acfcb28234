// Copying the 18 samples into an empty data folder with the copier, frames run back to back on
// the real clock, side by side with `cp -r` of the same folder in the same iteration. Reports the
// ratio of the two, the frames the copy took, and the longest main-thread frame during it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/File/StreamingAssetsCopier.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/RealClock.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

void SampleCopyVersusCp(benchmark::State& state) {
  const fs::path root = fs::temp_directory_path() / ("sample_copy_bench_" + std::to_string(::getpid()));
  double copyTotal = 0, cpTotal = 0, longestFrame = 0, frames = 0;
  for (auto _ : state) {
    fs::remove_all(root);
    fs::create_directories(root / "data");

    engine::RealClock clock;
    engine::PlayerLoop loop(clock);
    engine::Application::SetStreamingAssetsPath(MV_PACKAGED_ASSETS_DIR);
    engine::Application::SetPersistentDataPath((root / "data").string());
    const auto copyStart = Clock::now();
    const engine::Task<void> run = app::StreamingAssetsCopier::CopyAllStreamingAssetsAsync({});
    while (!run.IsCompleted()) {
      const auto frameStart = Clock::now();
      loop.RunFrame();
      longestFrame = std::max(longestFrame, Seconds(Clock::now() - frameStart));
      ++frames;
    }
    const double copySeconds = Seconds(Clock::now() - copyStart);
    run.Result();

    const std::string command = "cp -r '" MV_PACKAGED_ASSETS_DIR "' '" + (root / "cp").string() + "'";
    const auto cpStart = Clock::now();
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cp -r failed");
    const double cpSeconds = Seconds(Clock::now() - cpStart);

    state.SetIterationTime(copySeconds);
    copyTotal += copySeconds;
    cpTotal += cpSeconds;
  }
  fs::remove_all(root);
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["copy_ms"] = copyTotal / iterations * 1e3;
  state.counters["cp_r_ms"] = cpTotal / iterations * 1e3;
  state.counters["copy/cp_r"] = copyTotal / cpTotal;
  state.counters["frames"] = frames / iterations;
  state.counters["longest_frame_ms"] = longestFrame * 1e3;
}
BENCHMARK(SampleCopyVersusCp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
