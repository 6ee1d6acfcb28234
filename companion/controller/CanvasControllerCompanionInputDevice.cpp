/*
 * Describes the companion's state record to the input system and gives the device typed access to
 * it. The table maps control names to byte offsets, InitializeInPlayer registers the layout and
 * adds the device, and FinishSetup looks the controls up by those same names, keeping pointers
 * that the accessors dereference.
 */
#include "companion/controller/CanvasControllerCompanionInputDevice.h"

#include <array>
#include <optional>

#include "engine/input/InputSystem.h"

namespace companion {
namespace {

using State = CanvasControllerCompanionInputDeviceState;
using engine::ButtonControl;
using engine::InputControlItem;

// The two buttons share the field at offset 0 and differ by bit number, which must agree with the
// masks CanvasControllerCompanion sets: a buttons value of 2 means touchpadClick alone.
constexpr std::array<InputControlItem, 6> companionControls{{
    {"buttonMenu", ButtonControl::layoutName, "Menu", offsetof(State, buttons), 0u},
    {"touchpadClick", ButtonControl::layoutName, "Touchpad Click", offsetof(State, buttons), 1u},
    {"touchpadPosition", engine::Vector2Control::layoutName, "Touchpad", offsetof(State, touchpadPosition),
     std::nullopt},
    {"devicePosition", engine::ValueLayout<decltype(State::devicePosition)>::name, "Device Position",
     offsetof(State, devicePosition), std::nullopt},
    {"deviceRotation", engine::ValueLayout<decltype(State::deviceRotation)>::name, "Device Rotation",
     offsetof(State, deviceRotation), std::nullopt},
    {"trackingState", engine::IntegerControl::layoutName, "Tracking State", offsetof(State, trackingState),
     std::nullopt},
}};

}  // namespace

std::span<const InputControlItem> CanvasControllerCompanionInputDeviceState::Controls() { return companionControls; }

void CanvasControllerCompanionInputDevice::InitializeInPlayer() {
  auto& input = engine::InputSystem::Current();
  input.RegisterLayout<CanvasControllerCompanionInputDevice>("CanvasControllerCompanionInputDevice");
  if (input.GetDevice<CanvasControllerCompanionInputDevice>() == nullptr) {
    input.AddDevice<CanvasControllerCompanionInputDevice>();
  }
}

// The names must match the table's; until this has run the pointers are null, and the accessors
// must not be called.
void CanvasControllerCompanionInputDevice::FinishSetup() {
  InputDevice::FinishSetup();
  buttonMenu_ = &GetChildControl<engine::ButtonControl>("buttonMenu");
  touchpadClick_ = &GetChildControl<engine::ButtonControl>("touchpadClick");
  touchpadPosition_ = &GetChildControl<engine::Vector2Control>("touchpadPosition");
  devicePosition_ = &GetChildControl<engine::Vector3Control>("devicePosition");
  deviceRotation_ = &GetChildControl<engine::QuaternionControl>("deviceRotation");
  trackingState_ = &GetChildControl<engine::IntegerControl>("trackingState");
}

}  // namespace companion
