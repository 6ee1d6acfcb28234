/*
 * Checks the path from the companion component to the input device it feeds. A send on the
 * component queues a state event holding the full record, and the next frame applies it, after
 * which the device's controls show the new values. The fixture records the events as they come
 * through the input system, so a test can compare the raw records with the controls. The device
 * has to be registered before a send, except where the test is about its absence.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "companion/controller/CanvasControllerCompanion.h"
#include "companion/controller/CanvasControllerCompanionInputDevice.h"
#include "engine/core/ArgumentException.h"
#include "engine/core/GameObject.h"
#include "engine/input/FourCC.h"
#include "engine/input/InputSystem.h"
#include "engine/xr/XRGeneralSettings.h"
#include "tests/support/EngineTest.h"

namespace companion {
namespace {

using State = CanvasControllerCompanionInputDeviceState;

// Counts by type over the whole device list, because looking up a single device could not reveal a
// duplicate registration.
std::size_t CompanionDeviceCount() {
  std::size_t count = 0;
  for (const auto& device : engine::InputSystem::Current().devices()) {
    if (dynamic_cast<CanvasControllerCompanionInputDevice*>(device.get()) != nullptr) ++count;
  }
  return count;
}

class CompanionDeviceTest : public engine::testing::EngineTest {
 protected:
  // Turns each event's bytes back into a State. The size is asserted before the copy because
  // memcpy reads sizeof state bytes whatever the event holds. The assertion sits in a lambda that
  // returns void, so a failure leaves that callback only.
  CompanionDeviceTest() {
    engine::InputSystem::Current().onEvent += [this](const engine::InputStateEvent& event) {
      EXPECT_EQ(event.stateFormat, engine::FourCC('M', 'Y', 'D', 'V'));
      ASSERT_EQ(event.state.size(), 44u);
      State state;
      std::memcpy(&state, event.state.data(), sizeof state);
      events.push_back(state);
    };
  }

  CanvasControllerCompanion& CreateCompanion() {
    return engine::GameObject::Create("Controller").AddComponent<CanvasControllerCompanion>();
  }

  std::vector<State> events;
};

TEST_F(CompanionDeviceTest, RegistrationAddsOneDeviceAndReusesOneThatExists) {
  EXPECT_EQ(CompanionDeviceCount(), 0u);
  CanvasControllerCompanionInputDevice::InitializeInPlayer();
  EXPECT_EQ(CompanionDeviceCount(), 1u);
  // The second call must find the existing device, so the count stays at 1.
  CanvasControllerCompanionInputDevice::InitializeInPlayer();
  EXPECT_EQ(CompanionDeviceCount(), 1u);

  const auto& device = *engine::InputSystem::Current().GetDevice<CanvasControllerCompanionInputDevice>();
  EXPECT_EQ(device.name(), "CanvasControllerCompanionInputDevice");
  std::vector<std::string> displayNames;
  for (const auto& control : device.allControls()) displayNames.push_back(control->displayName());
  EXPECT_EQ(displayNames, (std::vector<std::string>{"Menu", "Touchpad Click", "Touchpad", "Device Position",
                                                    "Device Rotation", "Tracking State"}));
  EXPECT_EQ(device.devicePosition().layout(), "Vector3");
  EXPECT_EQ(device.deviceRotation().layout(), "Quaternion");
}

// Menu is bit value 1 and the touchpad click is 2. Touch, Menu down and Menu up therefore give 2,
// 3 and 2: each send changes its own bit and repeats the rest of the record.
TEST_F(CompanionDeviceTest, MenuAndTouchpadQueueTheWholeRecordWithIndependentBits) {
  CanvasControllerCompanionInputDevice::InitializeInPlayer();
  auto& companion = CreateCompanion();
  companion.SendTouchpadEvent(1, {0.5f, -0.25f});
  companion.SendMenuButtonEvent(1);
  RunFrames(1);
  const auto& device = *engine::InputSystem::Current().GetDevice<CanvasControllerCompanionInputDevice>();
  EXPECT_TRUE(device.buttonMenu().isPressed());
  EXPECT_TRUE(device.touchpadClick().isPressed());
  EXPECT_EQ(device.touchpadPosition().ReadValue(), engine::Vector2(0.5f, -0.25f));

  companion.SendMenuButtonEvent(0);
  RunFrames(1);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].buttons, 2);
  EXPECT_EQ(events[1].buttons, 3);
  EXPECT_EQ(events[2].buttons, 2);
  EXPECT_EQ(events[2].touchpadPosition, engine::Vector2(0.5f, -0.25f));  // the Menu button leaves it
  for (const State& state : events) {
    EXPECT_EQ(state.trackingState, 1);
    EXPECT_EQ(state.devicePosition, engine::Vector3(0, 0, 0));
    // The rotation is all zeros, not the identity quaternion (0, 0, 0, 1).
    EXPECT_EQ(state.deviceRotation, engine::Quaternion(0, 0, 0, 0));
  }
  EXPECT_EQ(device.trackingState().ReadValue(), 1);
  EXPECT_FALSE(device.buttonMenu().isPressed());
}

TEST_F(CompanionDeviceTest, TheEndOfATouchIsRaisedWhileTheDeviceStillReportsTheTouch) {
  CanvasControllerCompanionInputDevice::InitializeInPlayer();
  auto& companion = CreateCompanion();
  const auto& device = *engine::InputSystem::Current().GetDevice<CanvasControllerCompanionInputDevice>();
  std::vector<engine::Vector2> positionsAtEnd;
  // The listener runs inside the send, before the release has been applied by a frame. It
  // therefore still reads the pressed click and the last position, (0.1, 0.1), and not the (0.9,
  // 0.9) passed with the release.
  companion.OnTouchpadEnd.AddListener([&] {
    EXPECT_TRUE(device.touchpadClick().isPressed());
    positionsAtEnd.push_back(device.touchpadPosition().ReadValue());
  });
  companion.SendTouchpadEvent(1, {0.1f, 0.1f});
  RunFrames(1);
  companion.SendTouchpadEvent(0, {0.9f, 0.9f});  // end of the drag ...
  companion.SendTouchpadEvent(0, {0.9f, 0.9f});  // ... and the pointer up
  // Checked before the next frame: both releases raised the end at once. Together with the touch
  // they make the three events counted below.
  EXPECT_EQ(positionsAtEnd, (std::vector<engine::Vector2>(2, {0.1f, 0.1f})));
  RunFrames(1);
  EXPECT_EQ(events.size(), 3u);
  EXPECT_FALSE(device.touchpadClick().isPressed());
}

// The send that throws has already set the Menu bit in the component's own state. The touch sent
// later adds 2 to the 1 kept there, so the single event that arrives carries 3.
TEST_F(CompanionDeviceTest, WithoutADeviceTheSendFailsAndTheNextSendCarriesTheChange) {
  auto& companion = CreateCompanion();
  EXPECT_THROW(companion.SendMenuButtonEvent(1), engine::ArgumentException);
  CanvasControllerCompanionInputDevice::InitializeInPlayer();
  companion.SendTouchpadEvent(1, {0, 0});
  RunFrames(1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].buttons, 3);
}

TEST_F(CompanionDeviceTest, QuitShutsTheXRRuntimeDownAndQuits) {
  auto& manager = engine::XRGeneralSettings::Instance().Manager();
  manager.InitializeLoaderSync();
  // The pointer is taken before Quit because the manager gives null afterwards, and the loader
  // itself must still be asked whether it was shut down.
  engine::XRLoader* loader = manager.activeLoader();
  ASSERT_NE(loader, nullptr);
  CreateCompanion().Quit();
  EXPECT_EQ(manager.activeLoader(), nullptr);
  EXPECT_FALSE(loader->isInitialized());
  EXPECT_TRUE(loop->quitRequested());
}

}  // namespace
}  // namespace companion
