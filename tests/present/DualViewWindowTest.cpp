/*
 * Loads the dual-view scene and works its controls with synthetic mouse events, then reads the
 * outcome from the companion input device, the widgets and the scene's objects. Each test pushes
 * events at window pixels and runs frames, since input takes effect only while a frame runs.
 * Elements are found by object name, so renaming one in the scene breaks these tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "companion/controller/CanvasControllerCompanionInputDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/RuntimeInitializer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "scenes/BuildList.h"
#include "scenes/DualViewScene.h"
#include "scenes/RuntimeInitializers.h"
#include "tests/present/PhoneWindowFixture.h"

namespace engine {
namespace {

// The dual-view sample's companion screen worked with the mouse.
class DualViewWindowTest : public testing::PhoneWindowFixture {
 protected:
  // The order matters: the build list must be set before a scene is loaded by name, the
  // initializers run before that load, and ApplyPendingLoad carries out the load that LoadScene
  // only requests.
  DualViewWindowTest() {
    SceneManager::SetBuildList(scenes::BuildList());
    RuntimeInitializer::RunBeforeSceneLoad(scenes::RuntimeInitializers());
    SceneManager::LoadScene(scenes::dualViewSceneName);
    SceneManager::ApplyPendingLoad();
    RunFrames(2);
  }

  static companion::CanvasControllerCompanionInputDevice& Device() {
    return *InputSystem::Current().GetDevice<companion::CanvasControllerCompanionInputDevice>();
  }
  static RectTransform& Element(const char* name) { return *GameObject::Find(name)->GetComponent<RectTransform>(); }
  // A point of an element at fractions of its width and height from its lower-left corner.
  Vector2 PixelIn(const RectTransform& rect, float x, float y) {
    // The rectangle is in the element's local space, so its corner carries the pivot's offset.
    // With x = -100 and width 200, the fraction 0.75 gives -100 + 150 = 50.
    const Rect area = rect.rect();
    return PixelOf(rect.LocalPointToScreenPoint({area.x + area.width * x, area.y + area.height * y}));
  }
};

TEST_F(DualViewWindowTest, ADragOnTheTouchpadReportsItsPhasesAndNormalisedPosition) {
  const RectTransform& pad = Element("Touchpad");
  PushMouseButton(PixelIn(pad, 0.5f, 0.5f), true);
  RunFrames(1);
  EXPECT_TRUE(Device().touchpadClick().isPressed());
  EXPECT_NEAR(Device().touchpadPosition().ReadValue().x, 0, 0.01f);
  const Vector2 right = PixelIn(pad, 1, 0.5f);
  PushMouseMotion(right, right - PixelIn(pad, 0.5f, 0.5f), true);
  RunFrames(1);
  EXPECT_NEAR(Device().touchpadPosition().ReadValue().x, 1, 0.01f) << "the right edge";
  PushMouseButton(right, false);
  RunFrames(1);
  EXPECT_FALSE(Device().touchpadClick().isPressed());
}

TEST_F(DualViewWindowTest, TheMenuButtonPressesTheSliderAndToggleMove) {
  PushMouseButton(PixelOf(Element(scenes::menuButtonName)), true);
  RunFrames(1);
  EXPECT_TRUE(Device().buttonMenu().isPressed());
  PushMouseButton(PixelOf(Element(scenes::menuButtonName)), false);
  RunFrames(1);
  EXPECT_FALSE(Device().buttonMenu().isPressed());

  RectTransform& slider = Element("RotationSlider");
  // The value follows the fraction of the track over a range of 360: 0.75 gives 270, and the drag
  // back to 0.25 gives 90.
  Click(PixelIn(slider, 0.75f, 0.5f));
  EXPECT_NEAR(slider.GetComponent<Slider>()->value(), 270, 2);
  const float yawAt270 = GameObject::Find("Cube")->transform().eulerAngles().y;
  Drag(PixelIn(slider, 0.75f, 0.5f), PixelIn(slider, 0.25f, 0.5f) - PixelIn(slider, 0.75f, 0.5f));
  EXPECT_NEAR(slider.GetComponent<Slider>()->value(), 90, 2);
  // The absolute difference makes the test independent of the direction of turn: 270 to 90 and 90
  // to 270 both give 180.
  EXPECT_NEAR(std::abs(GameObject::Find("Cube")->transform().eulerAngles().y - yawAt270), 180, 2) << "the cube turns with it";

  RectTransform& toggle = Element("VisibleToggle");
  Click(PixelOf(toggle));
  EXPECT_FALSE(toggle.GetComponent<Toggle>()->isOn());
}

TEST_F(DualViewWindowTest, ARightButtonDragTiltsThePhoneAndTurnsTheGyroscopeModel) {
  GameObject& model = *GameObject::Find("Controller Rotation");
  const Quaternion before = model.transform().rotation();
  const Vector2 at = PixelOf(Element("Touchpad"));
  PushMouseButton(at, true, SDL_BUTTON_RIGHT);
  PushMouseMotion(at + Vector2(40, 0), {40, 0}, false);
  RunFrames(2);
  PushMouseButton(at + Vector2(40, 0), false, SDL_BUTTON_RIGHT);
  // The frames after the release let the last of the motion reach the model. Only then is the
  // rotation stored that must stay exactly equal over three more frames.
  RunFrames(2);
  EXPECT_GT(std::abs(model.transform().eulerAngles().y - EulerAngles(before).y), 5) << "it turned about the vertical";
  const Quaternion still = model.transform().rotation();
  RunFrames(3);
  EXPECT_EQ(model.transform().rotation(), still) << "a phone held still turns nothing";
  EXPECT_FALSE(Device().touchpadClick().isPressed()) << "the right button is no finger";
}

}  // namespace
}  // namespace engine
