/*
 * Runs the complete dual-view scene and drives it by pointer events at the screen positions of its
 * named objects. The fixture goes through the player's start sequence, so the companion device and
 * the phone screen exist before a test begins. Pointer events reach the buttons at once, while
 * device values and scene changes show only after a frame has run.
 */
#include <gtest/gtest.h>

#include <string>

#include "companion/controller/CanvasControllerCompanionInputDevice.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/InputSystem.h"
#include "engine/input/RuntimeInitializer.h"
#include "engine/math/Rotation.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/xr/XRGeneralSettings.h"
#include "engine/xr/XROrigin.h"
#include "scenes/BuildList.h"
#include "scenes/DualViewScene.h"
#include "scenes/RuntimeInitializers.h"
#include "tests/companion/TestSupport.h"
#include "tests/support/EngineTest.h"

namespace companion {
namespace {

using engine::Vector3;

using testing::ExpectNear;

// The dual-view sample as the player starts it, driven through its phone screen.
class DualViewSceneTest : public engine::testing::EngineTest {
 protected:
  // The order matters: the build list is needed to find the scene by name, and the initializers
  // run ahead of the load as they do in the player. LoadScene only requests the scene;
  // ApplyPendingLoad builds it, and one frame lets its components start.
  DualViewSceneTest() {
    engine::SceneManager::SetBuildList(scenes::BuildList());
    engine::XRGeneralSettings::Instance().Manager().InitializeLoaderSync();
    engine::RuntimeInitializer::RunBeforeSceneLoad(scenes::RuntimeInitializers());
    engine::SceneManager::LoadScene(scenes::dualViewSceneName);
    engine::SceneManager::ApplyPendingLoad();
    RunFrames(1);
  }

  // Converts the rectangle's local origin, so the tests do not depend on the layout in pixels. The
  // name must exist, since the result of Find is dereferenced unchecked.
  static engine::Vector2 ScreenPointOf(const char* name) {
    return engine::GameObject::Find(name)->GetComponent<engine::RectTransform>()->LocalPointToScreenPoint({0, 0});
  }
  void Tap(const char* name) {
    auto& events = *engine::FindObjectOfType<engine::EventSystem>();
    events.PointerDown(0, ScreenPointOf(name));
    events.PointerUp(0, ScreenPointOf(name));
  }
  static engine::Transform& TransformOf(const char* name) { return engine::GameObject::Find(name)->transform(); }
  static const CanvasControllerCompanionInputDevice& Device() {
    return *engine::InputSystem::Current().GetDevice<CanvasControllerCompanionInputDevice>();
  }
};

// Pointer ids 0 and 1 stand for two fingers held down together. The touch lands on the pad's local
// origin and so reads as (0, 0).
TEST_F(DualViewSceneTest, ThePhoneScreenFeedsTheCompanionDevice) {
  auto& events = *engine::FindObjectOfType<engine::EventSystem>();
  events.PointerDown(0, ScreenPointOf(scenes::menuButtonName));
  events.PointerDown(1, ScreenPointOf("Touchpad"));
  RunFrames(1);
  EXPECT_TRUE(Device().buttonMenu().isPressed());
  EXPECT_TRUE(Device().touchpadClick().isPressed());
  EXPECT_EQ(Device().touchpadPosition().ReadValue(), engine::Vector2(0, 0));
  events.PointerUp(0, ScreenPointOf(scenes::menuButtonName));
  events.PointerUp(1, ScreenPointOf("Touchpad"));
  RunFrames(1);
  EXPECT_FALSE(Device().buttonMenu().isPressed());
  EXPECT_FALSE(Device().touchpadClick().isPressed());
}

// The model sits 0.5 below the camera, 1.6 becoming 1.1, and a gyroscope reading of 30 about z
// becomes a turn of -30 about y.
TEST_F(DualViewSceneTest, TheControllerModelHangsBelowTheCameraTurnedByTheGyroscope) {
  engine::Camera& camera = *engine::XROrigin::FindCamera(false);
  camera.transform().SetPosition({0.2f, 1.6f, 0});
  engine::InputSystem::Current().QueueStateEvent(&engine::Gyroscope::current(), engine::GyroscopeState{{0, 0, 30}});
  RunFrames(1);
  ExpectNear(TransformOf("Controller").position(), {0.2f, 1.1f, 0});
  ExpectNear(TransformOf("Controller").forward(), engine::Euler(0, -30, 0) * Vector3(0, 0, 1));
}

TEST_F(DualViewSceneTest, ThePlaceButtonPutsTheCubeInFrontOfTheCamera) {
  engine::XROrigin::FindCamera(false)->transform().SetRotation(engine::Euler(0, 90, 0));
  Tap(scenes::placeCubeButtonName);
  ExpectNear(TransformOf("Cube").position(), {1.25f, 0, 0});
}

TEST_F(DualViewSceneTest, TheSceneButtonSwitchesToTheViewerAndQuitShutsTheRuntimeDown) {
  Tap(scenes::viewerSceneButtonName);
  RunFrames(1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "ModelViewer");

  engine::SceneManager::LoadScene(scenes::dualViewSceneName);
  // The dual-view scene must be back before the tap, because the Quit button is looked up by name
  // in it.
  RunFrames(2);
  Tap(scenes::quitButtonName);
  EXPECT_TRUE(loop->quitRequested());
  EXPECT_EQ(engine::XRGeneralSettings::Instance().Manager().activeLoader(), nullptr);
}

}  // namespace
}  // namespace companion
