/*
 * The Send methods edit the one deviceState kept between calls, then hand it to QueueState, so a
 * change to one control carries the other's last value along.
 */
#include "companion/controller/CanvasControllerCompanion.h"

#include <cstring>

#include "companion/controller/CanvasControllerCompanionInputDevice.h"
#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/xr/XRGeneralSettings.h"

namespace companion {
namespace {

constexpr std::int32_t menuBit = 1 << 0;
constexpr std::int32_t touchpadBit = 1 << 1;

}  // namespace

CanvasControllerCompanion::CanvasControllerCompanion() {
  std::memset(static_cast<void*>(&deviceState), 0, sizeof deviceState);
  deviceState.trackingState = 1;
}

void CanvasControllerCompanion::SendMenuButtonEvent(std::int32_t phase) {
  // Only bit 0 changes: with the touchpad held, buttons goes from 2 to 3 on press and back to 2 on
  // release.
  deviceState.buttons = phase != 0 ? deviceState.buttons | menuBit : deviceState.buttons & ~menuBit;
  QueueState();
}

void CanvasControllerCompanion::SendTouchpadEvent(std::int32_t phase, engine::Vector2 position) {
  if (phase != 0) {
    deviceState.buttons |= touchpadBit;
  } else {
    deviceState.buttons &= ~touchpadBit;
    // Runs before QueueState, so listeners reading the input device still find the touch, although
    // deviceState has already dropped its bit.
    OnTouchpadEnd.Invoke();
  }
  deviceState.touchpadPosition = position;
  QueueState();
}

void CanvasControllerCompanion::Quit() {
  engine::XRGeneralSettings::Instance().Manager().DeinitializeLoader();
  engine::Application::Quit();
}

void CanvasControllerCompanion::QueueState() {
  auto& input = engine::InputSystem::Current();
  input.QueueStateEvent(input.GetDevice<CanvasControllerCompanionInputDevice>(), deviceState, -1);
}

}  // namespace companion
