// Loading a model of 500,000 triangles: the whole load through the AssetLoader, whose importer runs
// in a process of its own, beside the same parse and conversion in the player's process on a
// worker thread (the road before the importer had a process), beside a plain Assimp ReadFile of
// the same file with the same flags; what the hand-over between the processes costs; and what a
// load costs the main thread while the player runs its frames at 60 a second.

#include <assimp/scene.h>
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <assimp/Importer.hpp>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "assets/MeshBuilder.h"
#include "bench/BenchModels.h"
#include "bench/LoaderRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/RealClock.h"
#include "engine/import/AssetLoader.h"
#include "engine/import/ImportProcess.h"
#include "engine/import/ModelBuilder.h"
#include "engine/import/ModelImport.h"
#include "engine/import/SharedModelData.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// A bumpy ball of 500,000 triangles.
const std::filesystem::path& LargeModel() {
  static const std::filesystem::path path = bench::BallModel(500000);
  return path;
}

// A box of twelve triangles, written once: the importer's start and end with next to no parse.
const std::filesystem::path& TinyModel() {
  static const std::filesystem::path path = [] {
    samples::MeshBuilder box;
    box.AddBox(aiMatrix4x4(), {0.5f, 0.5f, 0.5f});
    return bench::WriteGlb(box, "mv-bench-box.glb");
  }();
  return path;
}

double PlainReadFile() {
  const auto start = Clock::now();
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFile(LargeModel().string(), engine::ModelImport::postProcessSteps);
  if (scene == nullptr) throw std::runtime_error(importer.GetErrorString());
  benchmark::DoNotOptimize(scene->mMeshes[0]->mNumFaces);
  return Seconds(Clock::now() - start).count();
}

using bench::LoaderRun;
using bench::RunFramesUntil;

// A load through the AssetLoader while the player loop runs frames at 60 a second.
LoaderRun AssetLoaderLoad(engine::PlayerLoop& loop) { return bench::LoadWhileFramesRun(loop, LargeModel()); }

// The worker thread that parsed models in the player's process, kept between loads as the loader
// kept it: a thread that has parsed a model before has its memory at hand.
class Worker {
 public:
  Worker() : thread_([this] { Serve(); }) {}
  ~Worker() {
    Post(nullptr);
    thread_.join();
  }
  void Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
    wake_.notify_one();
  }

 private:
  void Serve() {
    while (true) {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return !queue_.empty(); });
      auto work = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      if (!work) return;
      work();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::thread thread_;
};

// The same load in the player's process: parse and conversion on the worker, polled once a frame,
// the object tree and its materials built on the main thread.
LoaderRun InProcessLoad(engine::PlayerLoop& loop, Worker& worker) {
  std::mutex mutex;
  std::optional<engine::ModelImport::Outcome> outcome;
  const auto start = Clock::now();
  worker.Post([&] {
    engine::ImportProgress progress;
    auto result = engine::ModelImport::Import(LargeModel(), progress);
    std::lock_guard lock(mutex);
    outcome = std::move(result);
  });
  engine::AssetLoaderContext context;
  context.filename = LargeModel().string();
  engine::Ref<engine::GameObject> model;
  const LoaderRun run = RunFramesUntil(loop, start, [&] {
    std::lock_guard lock(mutex);
    if (!outcome) return false;
    const auto& imported = std::get<engine::ImportedModel>(*outcome);
    engine::ModelBuilder::Renderers renderers;
    model = engine::ModelBuilder::CreateObjects(imported, context, renderers);
    engine::ModelBuilder::AssignMaterials(imported, renderers);
    return true;
  });
  engine::Object::DestroyImmediate(model.TryGet());
  return run;
}

// Each road runs its loads one after another, each after a first load that is left out: that one
// pays for memory no parse has used yet, and runs taken in turns would leave each road the other's
// heap to work on.
double plainSeconds = 0;        // the mean of PlainAssimpReadFile, for the ratios
double plainThreadSeconds = 0;  // the mean of PlainAssimpReadFileOnAThread
double inProcessSeconds = 0;    // the mean of InProcessLoadWhileFramesRun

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

// The same reads on a thread of their own, as the in-process worker made them: glibc gives each
// thread its own heap, and large parses run slower on it than on the main thread's.
void PlainAssimpReadFileOnAThread(benchmark::State& state) {
  std::thread([&state] { plainThreadSeconds = TimedReads(state); }).join();
}
BENCHMARK(PlainAssimpReadFileOnAThread)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Loads of one road, each after a first one left out, with the counters they share.
template <class Load>
double TimedLoads(benchmark::State& state, Load load) {
  load();
  double total = 0, longest = 0, mainThread = 0;
  for (auto _ : state) {
    const LoaderRun run = load();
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
  return mean;
}

void InProcessLoadWhileFramesRun(benchmark::State& state) {
  engine::RealClock clock;
  engine::PlayerLoop loop(clock);
  Worker worker;
  inProcessSeconds = TimedLoads(state, [&] { return InProcessLoad(loop, worker); });
}
BENCHMARK(InProcessLoadWhileFramesRun)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void AssetLoaderWhileFramesRun(benchmark::State& state) {
  engine::RealClock clock;
  engine::PlayerLoop loop(clock);  // one loop for all loads, as the player has
  const double mean = TimedLoads(state, [&] { return AssetLoaderLoad(loop); });
  if (inProcessSeconds > 0) state.counters["vs_in_process"] = mean / inProcessSeconds;
}
BENCHMARK(AssetLoaderWhileFramesRun)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The hand-over of the converted model: written into shared memory as the importer does, read
// from it as the player does.
void ModelDataHandOver(benchmark::State& state) {
  engine::ImportProgress progress;
  const auto outcome = engine::ModelImport::Import(LargeModel(), progress);
  const auto& model = std::get<engine::ImportedModel>(outcome);
  std::uint64_t size = 0;
  for (auto _ : state) {
    const int fd = ::memfd_create("bench", MFD_CLOEXEC);
    size = engine::SharedModelData::Write(fd, model);
    benchmark::DoNotOptimize(engine::SharedModelData::Read(fd, size, size));
    ::close(fd);
  }
  state.counters["MB"] = static_cast<double>(size) / 1e6;
}
BENCHMARK(ModelDataHandOver)->Iterations(5)->Unit(benchmark::kMillisecond);

// The importer's start, confinement and end around a model of twelve triangles.
void ImporterRoundTrip(benchmark::State& state) {
  for (auto _ : state) {
    engine::ImportProcess process(TinyModel());
    std::optional<engine::ImportProcess::Outcome> outcome;
    while (!(outcome = process.TakeOutcome())) std::this_thread::yield();
    if (std::holds_alternative<engine::LoadError>(*outcome)) {
      throw std::runtime_error(std::get<engine::LoadError>(*outcome).ToString());
    }
  }
}
BENCHMARK(ImporterRoundTrip)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
