// The trigger's start-up while the Java VM is still starting on a thread of its own, as the player
// starts it. A process starts its VM once, so this suite has a process of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "companion/touch/GlassesTouchSensorEventTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/PlayerLoop.h"
#include "engine/java/JavaClass.h"
#include "engine/java/Jvm.h"

namespace companion {
namespace {

std::vector<std::string> LibraryCalls() {
  std::vector<std::string> lines;
  const engine::JavaClass simulator("com.modelviewer.glasses.simulator.Simulator");
  std::istringstream text(simulator.CallStatic<std::string>("calls"));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

TEST(TouchTriggerBackgroundStartTest, WaitsForTheVmWithoutHoldingTheFrameAndThenStartsTheLibraryInOrder) {
  engine::Jvm::CreateInBackground(
      {{MV_ENGINE_JAVA_JAR, MV_GLASSES_PLAYER_JAR, MV_ZORVA_SIMULATOR_JAR},
       {"-Xmx256m"},
       {"com.kelvodar.devices.android.zorvalibrary.ZorvaLibrary"}},
      [](const std::exception& failure) { ADD_FAILURE() << failure.what(); });
  engine::ManualClock clock;
  engine::PlayerLoop loop(clock);
  engine::GameObject::Create("Touch sensor").AddComponent<GlassesTouchSensorEventTrigger>();
  loop.RunFrame();  // Start: waits for the VM, unless it was up already

  std::promise<void> started;
  if (!engine::Jvm::WhenStarted([&] { started.set_value(); })) started.set_value();
  started.get_future().wait();
  loop.RunFrame();  // what the start-up left for the main thread

  const std::vector<std::string> calls = LibraryCalls();
  const auto position = [&](const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) - calls.begin();
  };
  const auto setter = position("library.setGlassTouchGestureStatusCallback(GlassTouchGestureStatusCallback)");
  ASSERT_LT(position("library.startMonitoring(null)"), static_cast<long>(calls.size()));
  EXPECT_LT(position("library.setLogEnable(true)"), setter);
  EXPECT_LT(setter, position("library.startMonitoring(null)"));
  EXPECT_FALSE(engine::Jvm::WhenStarted([] { FAIL() << "no start is under way"; }));
}

}  // namespace
}  // namespace companion
