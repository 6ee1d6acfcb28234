// The cost of the glasses bridge per call, against the simulated service library in an embedded
// VM: one synchronous request with its result conversion, and one notification from the library
// through a proxy into a C++ handler.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

#include "bench/SimulatedLibrary.h"
#include "engine/java/JavaObject.h"
#include "glasses/ZorvaPlugin.h"

namespace {

namespace zorva = com::kelvodar::devices::android::zorvalibrary;
using engine::JavaObject;

constexpr int kBatch = 1000;

// The machine is shared, and a neighbour's burst can double a run: each figure is read over
// several runs, whose least is the bridge's own cost and whose median is what a user meets.
double Least(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

void Repeated(benchmark::internal::Benchmark* bench) {
  bench->Repetitions(9)->ReportAggregatesOnly(true)->ComputeStatistics("min", Least);
}

JavaObject Scripted(const char* name, const auto&... args) {
  return JavaObject(std::string("com.modelviewer.glasses.simulator.Scripted") + name, nullptr, args...);
}

// GetBatteryLevel: the library call, getState, getCode, getData, getErrorMessage and intValue.
void SynchronousRequest(benchmark::State& state) {
  auto& simulator = bench::SimulatedLibrary();
  const auto data = Scripted("Value", 42, true, 1.0f, 2.0, "42");
  simulator.CallStatic("reply", "getBatteryLevel", Scripted("Result", Scripted("Code", 0), data, JavaObject()));
  zorva::ZorvaPlugin plugin;
  for (auto _ : state) {
    const auto result = plugin.GetBatteryLevel();
    benchmark::DoNotOptimize(result.Data());
  }
}
BENCHMARK(SynchronousRequest)->Apply(Repeated);

// Each iteration is a batch of notifications sent by the library straight through the callback
// interface; "per_notification" is the time of one.
template <bool WithConversion>
void Notification(benchmark::State& state) {
  auto& simulator = bench::SimulatedLibrary();
  zorva::ZorvaPlugin plugin;
  std::atomic<std::int64_t> received{0};
  plugin.OnServiceStateChanged() += [&](zorva::ServiceState) { received.fetch_add(1, std::memory_order_relaxed); };
  plugin.OnBatteryLevelChanged() += [&](std::int32_t) { received.fetch_add(1, std::memory_order_relaxed); };
  plugin.StartMonitoring();
  const auto connected = Scripted("Code", 1);
  for (auto _ : state) {
    if constexpr (WithConversion) {
      simulator.CallStatic("repeatServiceState", connected, kBatch);
    } else {
      simulator.CallStatic("repeatBatteryLevel", 50, kBatch);
    }
  }
  if (received != static_cast<std::int64_t>(state.iterations()) * kBatch) state.SkipWithError("notifications lost");
  state.counters["per_notification"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBatch,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// onServiceStateChanged: the proxy reads the state object's getCode, then calls the handler.
BENCHMARK(Notification<true>)->Name("NotificationWithConversion")->Apply(Repeated);
// onBatteryLevelChanged: a Java int, handed on as it is.
BENCHMARK(Notification<false>)->Name("NotificationOfAnInt")->Apply(Repeated);

}  // namespace

BENCHMARK_MAIN();
