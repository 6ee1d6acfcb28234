#pragma once
// The state record of the phone's companion controller, 44 bytes in the platform's byte order.
// devicePosition and deviceRotation are part of the record but the phone never fills them.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/input/FourCC.h"
#include "engine/input/InputControlItem.h"
#include "engine/math/Vector.h"

namespace companion {

struct CanvasControllerCompanionInputDeviceState {
  std::int32_t buttons = 0;  // bit 0: buttonMenu, bit 1: touchpadClick
  engine::Vector2 touchpadPosition{0, 0};
  engine::Vector3 devicePosition{0, 0, 0};
  engine::Quaternion deviceRotation{0, 0, 0, 0};  // x, y, z, w in memory
  std::int32_t trackingState = 0;

  constexpr std::uint32_t format() const { return engine::FourCC('M', 'Y', 'D', 'V'); }
  static std::span<const engine::InputControlItem> Controls();
};

static_assert(sizeof(CanvasControllerCompanionInputDeviceState) == 44);
static_assert(offsetof(CanvasControllerCompanionInputDeviceState, buttons) == 0);
static_assert(offsetof(CanvasControllerCompanionInputDeviceState, touchpadPosition) == 4);
static_assert(offsetof(CanvasControllerCompanionInputDeviceState, devicePosition) == 12);
static_assert(offsetof(CanvasControllerCompanionInputDeviceState, deviceRotation) == 24);
static_assert(offsetof(CanvasControllerCompanionInputDeviceState, trackingState) == 40);
static_assert(CanvasControllerCompanionInputDeviceState().format() == 0x4D594456);

}  // namespace companion
