/*
 * Checks how InputSystem builds devices from registered layouts and applies queued state events to
 * them. The fixture registers the Pad layout and adds one pad before each test. Tests then queue
 * whole state records, run a frame and read the controls, which find their values through the
 * offsets and bits of a control table. A queued event changes nothing until the next frame, so
 * every read of new state comes after RunFrames.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/ArgumentException.h"
#include "engine/input/ButtonControl.h"
#include "engine/input/FourCC.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/ValueControl.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Controls read this record by byte offset, so the order and types of its fields matter: stick
// must start at byte 4, right after the 32 button bits.
struct PadState {
  std::int32_t buttons = 0;
  Vector2 stick{0, 0};
  std::int32_t mode = 0;

  // The code travels with each event as its stateFormat, and a pad refuses a record that carries
  // another one.
  std::uint32_t format() const { return FourCC('P', 'A', 'D', ' '); }
  static std::span<const InputControlItem> Controls();
};

// South and east share one offset and differ by bit: buttons = 1 is south alone, 2 east alone, 3
// both. A control without a bit number reads a whole value at its offset.
constexpr std::array<InputControlItem, 4> padControls{{
    {"south", "Button", "South", offsetof(PadState, buttons), 0u},
    {"east", "Button", "East", offsetof(PadState, buttons), 1u},
    {"stick", "Vector2", "Stick", offsetof(PadState, stick), std::nullopt},
    {"mode", "Integer", "Mode", offsetof(PadState, mode), std::nullopt},
}};
// Defined after the table, which in turn needs PadState complete for offsetof.
std::span<const InputControlItem> PadState::Controls() { return padControls; }

class Pad : public InputDevice {
 public:
  using StateType = PadState;
  // Counts the calls of FinishSetup, so a test can tell one completed set-up from none or two.
  int setUps = 0;

 protected:
  void FinishSetup() override { ++setUps; }
};

// A well-formed record of a format that is not the pad's, for the refusal test.
struct OtherState {
  std::int32_t value = 0;
  std::uint32_t format() const { return FourCC('O', 'T', 'H', 'R'); }
  static std::span<const InputControlItem> Controls() { return {}; }
};

struct BrokenState {
  std::int32_t value = 0;
  std::uint32_t format() const { return FourCC('B', 'R', 'K', 'N'); }
  static std::span<const InputControlItem> Controls();
};
// A Vector3 at offset 0 takes three floats, 12 bytes, while the record has 4, so the layout cannot
// be registered.
constexpr std::array<InputControlItem, 1> brokenControls{{{"far", "Vector3", "Far", 0, std::nullopt}}};
std::span<const InputControlItem> BrokenState::Controls() { return brokenControls; }

class Broken : public InputDevice {
 public:
  using StateType = BrokenState;
};

class InputSystemTest : public testing::EngineTest {
 protected:
  InputSystemTest() {
    // Registration comes first: adding a device whose type has no layout throws.
    input.RegisterLayout<Pad>("Pad");
    pad = &input.AddDevice<Pad>();
  }

  InputSystem& input = InputSystem::Current();
  Pad* pad = nullptr;
};

TEST_F(InputSystemTest, BuildsTheDeviceFromItsLayoutAndCompletesItsSetUpOnce) {
  EXPECT_EQ(pad->name(), "Pad");
  EXPECT_EQ(pad->layout(), "Pad");
  EXPECT_EQ(pad->setUps, 1);
  ASSERT_EQ(pad->allControls().size(), 4u);
  EXPECT_EQ(pad->GetChildControl<ButtonControl>("east").displayName(), "East");
  EXPECT_EQ(pad->GetChildControl<Vector2Control>("stick").offset(), 4u);
  EXPECT_EQ(pad->currentState().size(), sizeof(PadState));
  EXPECT_THROW(pad->GetChildControl<ButtonControl>("north"), ArgumentException);
  EXPECT_THROW(pad->GetChildControl<ButtonControl>("stick"), ArgumentException);
  Pad& second = input.AddDevice<Pad>("Second pad");
  EXPECT_EQ(second.name(), "Second pad");
  EXPECT_NE(second.deviceId(), pad->deviceId());
  // The pad added first is still the one found by type, though a second exists by now.
  EXPECT_EQ(input.GetDevice<Pad>(), pad);
}

// The second refusal builds on the first: a layout that was turned down is not kept, so Broken
// still has none.
TEST_F(InputSystemTest, RefusesLayoutsAndDevicesItCannotBuild) {
  EXPECT_THROW(input.RegisterLayout<Broken>("Broken"), ArgumentException);  // a control beyond the record
  EXPECT_THROW(input.AddDevice<Broken>(), ArgumentException);               // no layout registered
}

TEST_F(InputSystemTest, AppliesQueuedEventsAtTheNextInputUpdateInQueueOrder) {
  std::vector<std::int32_t> seen;
  std::vector<double> times;
  input.onEvent += [&](const InputStateEvent& event) {
    EXPECT_EQ(event.stateFormat, FourCC('P', 'A', 'D', ' '));
    EXPECT_EQ(&event.device, pad);
    PadState state;
    // The event carries raw bytes, which are copied into a real PadState before its fields are
    // read.
    std::memcpy(&state, event.state.data(), sizeof state);
    seen.push_back(state.mode);
    times.push_back(event.time);
  };
  RunFrames(3);
  input.QueueStateEvent(pad, PadState{1, {0.5f, -2}, 7});
  // Its time of 0.01 lies before the 3 / 60 = 0.05 of the event queued ahead of it, yet it is
  // applied second: queue order decides, not time. The last applied event also sets
  // lastUpdateTime, here back to 0.01.
  input.QueueStateEvent(pad, PadState{0, {0.25f, 3}, 8}, 0.01);
  auto& stick = pad->GetChildControl<Vector2Control>("stick");
  EXPECT_EQ(stick.ReadValue(), Vector2(0, 0));

  RunFrames(1);
  EXPECT_EQ(seen, (std::vector<std::int32_t>{7, 8}));
  EXPECT_FLOAT_EQ(static_cast<float>(times[0]), 3.0f / 60);  // queued at the time of the third frame
  EXPECT_DOUBLE_EQ(times[1], 0.01);
  EXPECT_EQ(stick.ReadValue(), Vector2(0.25f, 3));
  EXPECT_EQ(pad->GetChildControl<IntegerControl>("mode").ReadValue(), 8);
  EXPECT_DOUBLE_EQ(pad->lastUpdateTime(), 0.01);
}

TEST_F(InputSystemTest, RefusesEventsForMissingDevicesAndForeignRecords) {
  EXPECT_THROW(input.QueueStateEvent(nullptr, PadState{}), ArgumentException);
  EXPECT_THROW(input.QueueStateEvent(pad, OtherState{}), ArgumentException);
  // The stray pad has the right type and record format, so its absence from the system is the one
  // reason for refusal.
  Pad stray;  // made outside the system
  EXPECT_THROW(input.QueueStateEvent(&stray, PadState{}), ArgumentException);
}

TEST_F(InputSystemTest, ButtonsReportEdgesInTheFrameTheyHappenEvenWhenBothFallInOneFrame) {
  auto& south = pad->GetChildControl<ButtonControl>("south");
  auto& east = pad->GetChildControl<ButtonControl>("east");
  // 3 sets bits 0 and 1: both buttons go down.
  input.QueueStateEvent(pad, PadState{3, {}, 0});
  RunFrames(1);
  EXPECT_TRUE(south.isPressed() && south.wasPressedThisFrame() && !south.wasReleasedThisFrame());
  EXPECT_TRUE(east.isPressed());
  RunFrames(1);
  EXPECT_TRUE(south.isPressed() && !south.wasPressedThisFrame());

  input.QueueStateEvent(pad, PadState{2, {}, 0});  // south up ...
  input.QueueStateEvent(pad, PadState{3, {}, 0});  // ... and down again before the frame
  input.QueueStateEvent(pad, PadState{1, {}, 0});
  RunFrames(1);
  // Edges are gathered event by event. South went 1, 0, 1, 1 and shows both edges, though its
  // first and last states are equal; east went 1, 1, 1, 0 and shows a release alone.
  EXPECT_TRUE(south.isPressed() && south.wasPressedThisFrame() && south.wasReleasedThisFrame());
  EXPECT_TRUE(!east.isPressed() && east.wasReleasedThisFrame() && !east.wasPressedThisFrame());
}

TEST_F(InputSystemTest, StartsWithAKeyboardAndADisabledGyroscopeThatIgnoresEvents) {
  Gyroscope& gyroscope = Gyroscope::current();
  EXPECT_FALSE(gyroscope.enabled());
  // Queueing for a disabled device does not throw; the event is dropped without effect.
  input.QueueStateEvent(&gyroscope, GyroscopeState{{1, 2, 3}});
  RunFrames(1);
  EXPECT_EQ(gyroscope.rotationRate(), Vector3(0, 0, 0));

  input.EnableDevice(gyroscope);
  // The same record gets through now, so being enabled is what made the difference.
  input.QueueStateEvent(&gyroscope, GyroscopeState{{1, 2, 3}});
  RunFrames(1);
  EXPECT_EQ(gyroscope.rotationRate(), Vector3(1, 2, 3));

  KeyboardState keys;
  keys.Set(Key::DownArrow, true);
  input.QueueStateEvent(&Keyboard::current(), keys);
  RunFrames(1);
  EXPECT_TRUE(Keyboard::current().downArrowKey().wasPressedThisFrame());
  EXPECT_FALSE(Keyboard::current()[Key::LeftArrow].isPressed());
}

}  // namespace
}  // namespace engine
