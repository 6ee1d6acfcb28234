// The cost of the engine's hot paths: declared events, one frame of the player loop, and the
// world box of a large model as the model fitting measures it.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/render/MeshRenderer.h"

namespace {

using Handler = engine::Event<void(int)>::Handler;

void EventAddRemove(benchmark::State& state) {
  engine::Event<void(int)> event;
  std::vector<Handler> present;
  for (int i = 0; i < state.range(0); ++i) {
    present.emplace_back([](int) {});
    event += present.back();
  }
  Handler handler([](int) {});
  for (auto _ : state) {
    event += handler;
    event -= handler;
  }
}
BENCHMARK(EventAddRemove)->Arg(1)->Arg(8);

void EventRaise(benchmark::State& state) {
  engine::Event<void(int)> event;
  int sum = 0;
  std::vector<Handler> handlers;
  for (int i = 0; i < state.range(0); ++i) {
    handlers.emplace_back([&sum](int value) { sum += value; });
    event += handlers.back();
  }
  const auto before = bench::AllocationCount();
  for (auto _ : state) event.Invoke(1);
  state.counters["allocs/raise"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / state.iterations());
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(EventRaise)->Arg(1)->Arg(8);

class Idle : public engine::Behaviour {
 protected:
  void Update() override { benchmark::ClobberMemory(); }
};

void EmptyFrame(benchmark::State& state) {
  engine::ManualClock clock;
  engine::PlayerLoop loop(clock);
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("idle").AddComponent<Idle>();
  clock.AdvanceTime(1.0 / 60);
  loop.RunFrame();  // the first frame starts the behaviours
  const auto before = bench::AllocationCount();
  for (auto _ : state) {
    clock.AdvanceTime(1.0 / 60);
    loop.RunFrame();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / state.iterations());
}
BENCHMARK(EmptyFrame)->Arg(1000);

// A model of `count` objects, each drawing a unit box, built breadth first with `fanOut` children
// an object, each child offset, turned and scaled against its parent.
engine::GameObject& BuildModel(std::size_t count, std::size_t fanOut) {
  auto box = std::make_shared<engine::Mesh>();
  box->bounds = engine::Bounds({0, 0, 0}, {1, 1, 1});
  engine::GameObject& root = engine::GameObject::Create("model");
  root.AddComponent<engine::MeshRenderer>().mesh = box;
  std::deque<engine::Transform*> open{&root.transform()};
  for (std::size_t made = 1; made < count; open.pop_front()) {
    for (std::size_t i = 0; i < fanOut && made < count; ++i, ++made) {
      engine::GameObject& part = engine::GameObject::Create("part", open.front());
      part.transform().SetLocalPosition({0.5f * static_cast<float>(i), 0.25f, 0.1f});
      part.transform().SetLocalRotation(engine::Euler(5, 10, 15));
      part.transform().SetLocalScale({0.9f, 0.9f, 0.9f});
      part.AddComponent<engine::MeshRenderer>().mesh = box;
      open.push_back(&part.transform());
    }
  }
  return root;
}

// The union of the world boxes of every renderer under the root, as the model fitting takes it.
engine::Bounds TotalBounds(engine::GameObject& root) {
  const auto renderers = root.GetComponentsInChildren<engine::Renderer>();
  engine::Bounds bounds = renderers.front()->bounds();
  for (const engine::Renderer* renderer : renderers) bounds.Encapsulate(renderer->bounds());
  return bounds;
}

// The fitting's case: the root's scale was just set, so every world pose below it is new.
void ModelBoundsAfterRootScaled(benchmark::State& state) {
  engine::ManualClock clock;
  engine::PlayerLoop loop(clock);
  engine::GameObject& model = BuildModel(10000, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    model.transform().SetLocalScale({1, 1, 1});
    benchmark::DoNotOptimize(TotalBounds(model));
  }
}
BENCHMARK(ModelBoundsAfterRootScaled)->ArgName("fanOut")->Arg(10)->Arg(2)->Unit(benchmark::kMillisecond);

// A frame's case: nothing moved since the last look.
void ModelBoundsUnchanged(benchmark::State& state) {
  engine::ManualClock clock;
  engine::PlayerLoop loop(clock);
  engine::GameObject& model = BuildModel(10000, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(TotalBounds(model));
}
BENCHMARK(ModelBoundsUnchanged)->ArgName("fanOut")->Arg(10)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
