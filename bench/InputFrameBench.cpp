// One steady frame of the companion and touch input: the touch-sensor trigger running its key
// simulation, a camera-following canvas, the camera pose follower, the gyroscope turning the
// controller model with a new rate every frame, and the height setter, with the heap allocations
// each frame makes. InputSteadyFrame runs without a Java VM and without keys: the trigger's facade
// fails at start, which leaves the per-frame simulation untouched. InputTouchedFrame is the wearer
// touching: arrow keys going down and up and one gesture report a frame from the simulated service
// library, which the trigger posts to the main thread and raises there.

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>

#include "app/Utilities/CanvasCameraFollower.h"
#include "bench/AllocationCounter.h"
#include "bench/SimulatedLibrary.h"
#include "companion/controller/CanvasControllerCompanionInputDevice.h"
#include "companion/controller/GyroToRotation.h"
#include "companion/controller/XRCameraPoseFollower.h"
#include "companion/touch/GlassesTouchSensorEventTrigger.h"
#include "companion/touch/ObjectCameraHeightSetter.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Transform.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/java/JavaObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/xr/XROrigin.h"

namespace {

// The scene of the companion and touch input on a manual clock at 60 frames a second.
class InputScene {
 public:
  InputScene() {
    companion::CanvasControllerCompanionInputDevice::InitializeInPlayer();
    auto& rig = engine::GameObject::Create("XR Origin");
    auto& cameraObject = engine::GameObject::Create("Main Camera", &rig.transform());
    camera_ = &cameraObject.transform();
    rig.AddComponent<engine::XROrigin>().camera = cameraObject.AddComponent<engine::Camera>();

    trigger = &engine::GameObject::Create("Touch sensor").AddComponent<companion::GlassesTouchSensorEventTrigger>();
    for (engine::EventList<>* list : {&trigger->singleTapEvents, &trigger->doubleTapEvents, &trigger->LongPressInitial,
                                      &trigger->nextEvents, &trigger->upEvents, &trigger->downEvents}) {
      list->AddListener([this] { ++raised; });
    }
    engine::GameObject::Create("Panel").AddComponent<app::CanvasCameraFollower>();
    auto& model = engine::GameObject::Create("Controller Rotation");
    engine::GameObject::Create("Gyroscope").AddComponent<companion::GyroToRotation>().controllerRepresentation = model;
    engine::GameObject::Create("Controller").AddComponent<companion::XRCameraPoseFollower>()._rotationTransform =
        model.transform();
    auto& cube = engine::GameObject::Create("Cube");
    auto& height = engine::GameObject::Create("Cube Height").AddComponent<companion::ObjectCameraHeightSetter>();
    height.cameraTransform = cameraObject.transform();
    height.objectTransform = cube.transform();
    height.onlyStart = false;
  }

  void Frame() {
    input_.QueueStateEvent(&engine::Gyroscope::current(), engine::GyroscopeState{{0.5f, -0.25f, 0.125f}});
    camera_->Rotate({0, 0.1f, 0});
    clock_.AdvanceTime(1.0 / 60);
    loop_.RunFrame();
  }

  // Sets the arrow keys as they stand in the coming frame.
  void Keys(bool down, bool left) {
    keyboard_.Set(engine::Key::DownArrow, down);
    keyboard_.Set(engine::Key::LeftArrow, left);
    input_.QueueStateEvent(&engine::Keyboard::current(), keyboard_);
  }

  companion::GlassesTouchSensorEventTrigger* trigger = nullptr;
  int raised = 0;

 private:
  engine::ManualClock clock_;
  engine::PlayerLoop loop_{clock_};
  engine::InputSystem& input_ = engine::InputSystem::Current();
  engine::KeyboardState keyboard_;
  engine::Transform* camera_ = nullptr;
};

// Runs the timed frames and reports the heap allocations of each.
template <class F>
void MeasureFrames(benchmark::State& state, F&& frame) {
  for (int i = 0; i < 10; ++i) frame();  // start-up and the queues' first growth
  const auto before = bench::AllocationCount();
  for (auto _ : state) frame();
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / state.iterations());
}

void InputSteadyFrame(benchmark::State& state) {
  InputScene scene;
  MeasureFrames(state, [&] { scene.Frame(); });
  benchmark::DoNotOptimize(scene.raised);
}
BENCHMARK(InputSteadyFrame);

engine::JavaObject Gesture(int operation) {
  const auto code = [](int value) {
    return engine::JavaObject("com.modelviewer.glasses.simulator.ScriptedCode", "code", value);
  };
  return engine::JavaObject("com.modelviewer.glasses.simulator.ScriptedGesture", "gesture", code(0), code(operation), 1,
                            2, 3);
}

// A tap of the down arrow every 8 frames, a swipe every 40, so that taps, double taps and swipes
// are raised; and every frame one report from the library's thread, the operations in turn.
void InputTouchedFrame(benchmark::State& state) {
  auto& simulator = bench::SimulatedLibrary();
  InputScene scene;
  scene.Frame();  // the trigger's start: its facade registers the gesture callback
  const auto callback = simulator.CallStatic<engine::JavaObject>("callback", "GlassTouchGestureStatusCallback");
  if (!callback) {
    state.SkipWithError("the trigger registered no gesture callback");
    return;
  }
  const std::array<engine::JavaObject, 4> reports = {Gesture(0), Gesture(8), Gesture(6), Gesture(5)};
  // The method's name as a Java string made once: a text argument would be converted, with a buffer
  // of its own, on every call, and counted here although it is the benchmark's and not the trigger's.
  const engine::JavaObject method("java.lang.String", "onGlassTouchGestureStatusChanged");
  long frame = 0;
  MeasureFrames(state, [&] {
    scene.Keys(frame % 8 == 0, frame % 40 == 20);
    const auto failure = simulator.CallStatic<std::optional<std::string>>(
        "invoke", callback, method, reports[static_cast<std::size_t>(frame % 4)]);
    if (failure) state.SkipWithError(failure->c_str());
    scene.Frame();
    ++frame;
  });
  if (scene.raised == 0) state.SkipWithError("no gesture was raised");
  benchmark::DoNotOptimize(scene.raised);
}
BENCHMARK(InputTouchedFrame);

}  // namespace

BENCHMARK_MAIN();
