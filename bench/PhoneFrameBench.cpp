// One frame of the phone window with 1,000 rows in the file list, beside the same frame without
// windows: the painter's part (the canvases painted and handed to OpenGL, without the swap), the
// whole windowed frame, and the headless one, each with its heap allocations per frame in the
// steady state, Dear ImGui's own included. Needs a display: run it under xvfb-run -a on a machine
// without one.

#include <benchmark/benchmark.h>

#include <imgui.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/CustomController/CustomController.h"
#include "app/Manager/SampleFileManager.h"
#include "bench/AllocationCounter.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/PlayerLoop.h"
#include "engine/present/CanvasPainter.h"
#include "engine/present/Presenter.h"
#include "scenes/ControllerScreen.h"

namespace {

namespace fs = std::filesystem;

std::atomic<std::uint64_t> imguiAllocations{0};

void* CountedImGuiAlloc(std::size_t size, void*) {
  imguiAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
void ImGuiFree(void* memory, void*) { std::free(memory); }

std::uint64_t Allocations() { return bench::AllocationCount() + imguiAllocations.load(std::memory_order_relaxed); }

// A data folder of 1,000 model files, made once.
const fs::path& DataFolder() {
  static const fs::path folder = [] {
    const fs::path path = fs::temp_directory_path() / "mv-phone-frame-bench";
    fs::create_directories(path);
    for (int i = 0; i < 1000; ++i) std::ofstream(path / ("model" + std::to_string(1000 + i) + ".obj"));
    return path;
  }();
  return folder;
}

// The controller screen with its list built from the folder, frames on the manual clock.
struct PhoneScreen {
  PhoneScreen() {
    engine::Application::SetPersistentDataPath(DataFolder().string());
    app::CustomController& controller = scenes::BuildControllerScreen();
    engine::GameObject& samples = engine::GameObject::Create("SampleFileManager");
    samples.SetActive(false);  // the list is built below, not on the samples' report
    controller._sampleFileManager = samples.AddComponent<app::SampleFileManager>();
    Frame();
    controller.RefreshFileList();
  }
  void Frame() {
    clock.AdvanceTime(1.0 / 60);
    loop.RunFrame();
  }

  engine::ManualClock clock;
  engine::PlayerLoop loop{clock};
};

template <class Step>
void Measure(benchmark::State& state, Step step) {
  for (int i = 0; i < 30; ++i) step();  // the font atlas, the draw lists and the queues grow to the scene
  const auto before = Allocations();
  for (auto _ : state) step();
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(Allocations() - before) / state.iterations());
}

engine::Presenter::Settings NoVsync() {
  engine::Presenter::Settings settings;
  settings.vsync = false;
  settings.glasses = false;  // the phone's frame alone
  return settings;
}

void HeadlessFrame(benchmark::State& state) {
  PhoneScreen screen;
  Measure(state, [&] { screen.Frame(); });
}
BENCHMARK(HeadlessFrame)->Unit(benchmark::kMicrosecond);

void WindowFrame(benchmark::State& state) {
  PhoneScreen screen;
  engine::Presenter presenter(screen.loop, NoVsync());
  Measure(state, [&] { screen.Frame(); });
}
BENCHMARK(WindowFrame)->Unit(benchmark::kMicrosecond);

// The painter alone: the canvases walked and painted into Dear ImGui's draw list, nothing drawn.
void Painter(benchmark::State& state) {
  PhoneScreen screen;
  engine::Presenter presenter(screen.loop, NoVsync());
  for (int i = 0; i < 3; ++i) screen.Frame();
  engine::CanvasPainter painter(presenter.ui().fonts(), presenter.textures());
  const engine::Letterbox box = presenter.phone().letterbox();
  const engine::Vector2 size = presenter.phone().window().drawableSize();
  Measure(state, [&] {
    painter.Paint(presenter.ui().BeginPaint(size), box);
    ImGui::EndFrame();
  });
}
BENCHMARK(Painter)->Unit(benchmark::kMicrosecond);

// The painter and Dear ImGui's OpenGL renderer, without the swap; Mesa's software rasteriser
// does most of this work.
void PaintAndDraw(benchmark::State& state) {
  PhoneScreen screen;
  engine::Presenter presenter(screen.loop, NoVsync());
  for (int i = 0; i < 3; ++i) screen.Frame();
  Measure(state, [&] { presenter.phone().Draw(); });
}
BENCHMARK(PaintAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  ImGui::SetAllocatorFunctions(CountedImGuiAlloc, ImGuiFree);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
