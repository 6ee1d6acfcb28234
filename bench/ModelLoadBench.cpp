// Loading a model of 500,000 triangles: the whole load through the AssetLoader beside a plain
// Assimp ReadFile of the same file with the same flags, and what the load costs the main thread
// while the player runs its frames at 60 a second.

#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "bench/BallModel.h"
#include "bench/LoaderRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/RealClock.h"
#include "engine/import/AssetLoader.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// A bumpy ball of 500,000 triangles.
const std::filesystem::path& LargeModel() {
  static const std::filesystem::path path = bench::BallModel(500000);
  return path;
}

double PlainReadFile() {
  const auto start = Clock::now();
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFile(LargeModel().string(), engine::AssetLoader::postProcessSteps);
  if (scene == nullptr) throw std::runtime_error(importer.GetErrorString());
  benchmark::DoNotOptimize(scene->mMeshes[0]->mNumFaces);
  return Seconds(Clock::now() - start).count();
}

bench::LoaderRun AssetLoaderLoad(engine::PlayerLoop& loop) { return bench::LoadWhileFramesRun(loop, LargeModel()); }

// Each road runs its loads one after another, each after a first load that is left out: that one
// pays for memory no parse has used yet, and runs taken in turns would leave each road the other's
// heap to work on.
double plainSeconds = 0;        // the mean of PlainAssimpReadFile, for the ratios
double plainThreadSeconds = 0;  // the mean of PlainAssimpReadFileOnAThread

// The reads of one benchmark after a first one left out; their mean in seconds.
double TimedReads(benchmark::State& state) {
  PlainReadFile();
  double total = 0;
  for (auto _ : state) {
    const double read = PlainReadFile();
    state.SetIterationTime(read);
    total += read;
  }
  return total / static_cast<double>(state.iterations());
}

void PlainAssimpReadFile(benchmark::State& state) { plainSeconds = TimedReads(state); }
BENCHMARK(PlainAssimpReadFile)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same reads on a thread of their own, as the loader's worker makes them: glibc gives each
// thread its own heap, and large parses run slower on it than on the main thread's.
void PlainAssimpReadFileOnAThread(benchmark::State& state) {
  std::thread([&state] { plainThreadSeconds = TimedReads(state); }).join();
}
BENCHMARK(PlainAssimpReadFileOnAThread)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void AssetLoaderWhileFramesRun(benchmark::State& state) {
  engine::RealClock clock;
  engine::PlayerLoop loop(clock);  // one loop for all loads, as the player has
  AssetLoaderLoad(loop);
  double total = 0, longest = 0, mainThread = 0;
  for (auto _ : state) {
    const bench::LoaderRun run = AssetLoaderLoad(loop);
    state.SetIterationTime(run.seconds);
    total += run.seconds;
    longest = std::max(longest, run.longestFrame);
    mainThread += run.mainThread;
  }
  const double mean = total / static_cast<double>(state.iterations());
  if (plainSeconds > 0) state.counters["vs_plain_ReadFile"] = mean / plainSeconds;
  if (plainThreadSeconds > 0) state.counters["vs_plain_ReadFile_on_a_thread"] = mean / plainThreadSeconds;
  state.counters["longest_frame_ms"] = longest * 1000;
  state.counters["main_thread_share_%"] = mainThread / total * 100;
}
BENCHMARK(AssetLoaderWhileFramesRun)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
