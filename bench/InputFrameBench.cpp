// One steady frame of the companion and touch input: the touch-sensor trigger running its key
// simulation, a camera-following canvas, the camera pose follower, the gyroscope turning the
// controller model with a new rate every frame, and the height setter, with the heap allocations
// each frame makes. The trigger runs without a Java VM: its facade fails at start, which leaves the
// per-frame simulation, the part that runs every frame, untouched.

#include <benchmark/benchmark.h>

#include "app/Utilities/CanvasCameraFollower.h"
#include "bench/AllocationCounter.h"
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
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/xr/XROrigin.h"

namespace {

void InputSteadyFrame(benchmark::State& state) {
  engine::ManualClock clock;
  engine::PlayerLoop loop(clock);
  companion::CanvasControllerCompanionInputDevice::InitializeInPlayer();

  auto& rig = engine::GameObject::Create("XR Origin");
  auto& cameraObject = engine::GameObject::Create("Main Camera", &rig.transform());
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  rig.AddComponent<engine::XROrigin>().camera = camera;

  auto& trigger = engine::GameObject::Create("Touch sensor").AddComponent<companion::GlassesTouchSensorEventTrigger>();
  int raised = 0;
  trigger.downEvents.AddListener([&] { ++raised; });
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

  auto& input = engine::InputSystem::Current();
  auto& gyroscope = engine::Gyroscope::current();
  const auto frame = [&] {
    input.QueueStateEvent(&gyroscope, engine::GyroscopeState{{0.5f, -0.25f, 0.125f}});
    cameraObject.transform().Rotate({0, 0.1f, 0});
    clock.AdvanceTime(1.0 / 60);
    loop.RunFrame();
  };
  for (int i = 0; i < 10; ++i) frame();  // start-up and the queues' first growth

  const auto before = bench::AllocationCount();
  for (auto _ : state) frame();
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / state.iterations());
  benchmark::DoNotOptimize(raised);
}
BENCHMARK(InputSteadyFrame);

}  // namespace

BENCHMARK_MAIN();
