#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "companion/controller/CanvasControllerButtonMenu.h"
#include "companion/controller/CanvasControllerCompanion.h"
#include "companion/controller/CanvasControllerCompanionInputDevice.h"
#include "companion/controller/TouchpadDragHandler.h"
#include "engine/input/InputSystem.h"
#include "tests/ui/UiFixture.h"

namespace companion {
namespace {

using State = CanvasControllerCompanionInputDeviceState;

// The phone screen of the companion controller: a Menu button and a touchpad of 400 x 200
// pixels centred at (540, 600), and the state events they queue.
class CompanionScreenTest : public engine::testing::UiFixture {
 protected:
  CompanionScreenTest() {
    CanvasControllerCompanionInputDevice::InitializeInPlayer();
    engine::InputSystem::Current().onEvent += [this](const engine::InputStateEvent& event) {
      State state;
      std::memcpy(&state, event.state.data(), sizeof state);
      queued.push_back(state);
    };
    auto& menuRect = AddPanel("Menu", screen.transform(), {540, 1500}, {200, 100});
    menu = &menuRect.gameObject().AddComponent<CanvasControllerButtonMenu>();
    menu->inputDevice = companion;
    auto& padRect = AddPanel("Touchpad", screen.transform(), {540, 600}, {400, 200});
    padRect.gameObject().AddComponent<TouchpadDragHandler>().inputDevice = companion;
  }

  // The events queued by what the test did, once the frame has applied them.
  std::vector<State> Applied() {
    RunFrames(1);
    return queued;
  }

  CanvasControllerCompanion& companion =
      engine::GameObject::Create("Controller").AddComponent<CanvasControllerCompanion>();
  CanvasControllerButtonMenu* menu = nullptr;
  std::vector<State> queued;
};

TEST_F(CompanionScreenTest, TheMenuButtonQueuesPressAndReleaseAndStillClicks) {
  int clicks = 0;
  menu->onClick.AddListener([&] { ++clicks; });
  Tap({540, 1500});
  const auto events = Applied();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].buttons, 1);
  EXPECT_EQ(events[1].buttons, 0);
  EXPECT_EQ(events[1].touchpadPosition, engine::Vector2(0, 0));
  EXPECT_EQ(clicks, 1);
}

TEST_F(CompanionScreenTest, TouchpadPositionsAreNormalisedToTheRectangleWithoutClamping) {
  events.PointerDown(0, {540, 600});  // the centre
  events.PointerMove(0, {740, 600});  // the right edge: begin drag, then drag
  events.PointerMove(0, {840, 650});  // beyond it
  const auto applied = Applied();
  ASSERT_EQ(applied.size(), 4u);
  EXPECT_EQ(applied[0].buttons, 2);
  EXPECT_EQ(applied[0].touchpadPosition, engine::Vector2(0, 0));
  EXPECT_EQ(applied[2].touchpadPosition, engine::Vector2(1, 0));
  EXPECT_EQ(applied[3].touchpadPosition, engine::Vector2(1.5f, 0.5f));
}

TEST_F(CompanionScreenTest, ADragThatEndsRaisesTheEndTwiceAndQueuesTwoReleases) {
  int ends = 0;
  companion.OnTouchpadEnd.AddListener([&] { ++ends; });
  events.PointerDown(0, {540, 600});
  events.PointerMove(0, {640, 600});
  events.PointerUp(0, {640, 600});
  const auto applied = Applied();
  EXPECT_EQ(ends, 2);
  ASSERT_EQ(applied.size(), 5u);  // down, begin drag, drag, then end drag and pointer up
  EXPECT_EQ(applied[3].buttons, 0);
  EXPECT_EQ(applied[4].buttons, 0);
}

TEST_F(CompanionScreenTest, HoldingMenuWhileTouchingThePadSetsBothBits) {
  events.PointerDown(0, {540, 1500});
  events.PointerDown(1, {540, 600});
  const auto applied = Applied();
  ASSERT_EQ(applied.size(), 2u);
  EXPECT_EQ(applied[1].buttons, 3);
}

}  // namespace
}  // namespace companion
