// The cost of the engine's hot paths: declared events and one frame of the player loop.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/PlayerLoop.h"
#include "engine/events/Event.h"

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

}  // namespace

BENCHMARK_MAIN();
