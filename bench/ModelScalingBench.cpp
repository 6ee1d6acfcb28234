// How the model load grows with the model: a bumpy ball of the triangles asked, read once, by a
// plain Assimp ReadFile on the main thread (Plain) or through the AssetLoader while frames run
// (Loader). The peak memory is the process's own, so each size and road wants a process of its
// own: bench/load_scaling.sh runs them, makes the files first, and sets the allocator.

#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "bench/BenchModels.h"
#include "bench/LoaderRun.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/RealClock.h"
#include "engine/import/ModelImport.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The highest resident size so far, of this process or of any child it waited for, in MB.
double PeakMegabytes(int who) {
  rusage usage{};
  ::getrusage(who, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Report(benchmark::State& state, double seconds, double peakBefore) {
  const double millions = static_cast<double>(state.range(0)) / 1e6;
  const double peak = std::max(PeakMegabytes(RUSAGE_SELF) - peakBefore, PeakMegabytes(RUSAGE_CHILDREN));
  state.SetIterationTime(seconds);
  state.counters["s_per_Mtri"] = seconds / millions;
  state.counters["peak_MB"] = peak;
  state.counters["peak_MB_per_Mtri"] = peak / millions;
}

void MakeModel(benchmark::State& state) {
  for (auto _ : state) bench::BallModel(static_cast<int>(state.range(0)));
}

void Plain(benchmark::State& state) {
  const auto file = bench::BallModel(static_cast<int>(state.range(0)));
  const double peakBefore = PeakMegabytes(RUSAGE_SELF);
  for (auto _ : state) {
    const auto start = Clock::now();
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(file.string(), engine::ModelImport::postProcessSteps);
    if (scene == nullptr) throw std::runtime_error(importer.GetErrorString());
    benchmark::DoNotOptimize(scene->mMeshes[0]->mNumFaces);
    Report(state, Seconds(Clock::now() - start).count(), peakBefore);
  }
}

void Loader(benchmark::State& state) {
  const auto file = bench::BallModel(static_cast<int>(state.range(0)));
  engine::RealClock clock;
  engine::PlayerLoop loop(clock);
  const double peakBefore = PeakMegabytes(RUSAGE_SELF);
  for (auto _ : state) {
    const bench::LoaderRun run = bench::LoadWhileFramesRun(loop, file);
    Report(state, run.seconds, peakBefore);
    state.counters["main_thread_share_%"] = run.mainThread / run.seconds * 100;
  }
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  for (int triangles : {500000, 1000000, 2000000, 4000000}) benchmark->Arg(triangles);
  benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}
BENCHMARK(MakeModel)->Apply(Sizes);
BENCHMARK(Plain)->Apply(Sizes)->UseManualTime();
BENCHMARK(Loader)->Apply(Sizes)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
