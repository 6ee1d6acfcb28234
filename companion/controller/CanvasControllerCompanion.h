#pragma once
// The phone's on-screen controller: keeps the companion device's state record and queues the
// whole record whenever the Menu button or the touchpad changes. Main thread only.

#include <cstdint>

#include "companion/controller/CanvasControllerCompanionInputDeviceState.h"
#include "engine/core/Behaviour.h"
#include "engine/events/EventList.h"
#include "engine/math/Vector.h"

namespace companion {

class CanvasControllerCompanion : public engine::Behaviour {
 public:
  CanvasControllerCompanion();

  // Phase 0 releases the Menu button, any other value presses it.
  void SendMenuButtonEvent(std::int32_t phase);
  // Phase 0 ends the touch, any other value means touching; position is the touchpad position.
  void SendTouchpadEvent(std::int32_t phase, engine::Vector2 position);
  // Shuts the XR runtime down, then quits.
  void Quit();

  // Raised when a touch on the touchpad ends, while the device still reports the touch.
  engine::EventList<> OnTouchpadEnd;

 private:
  void QueueState();

  CanvasControllerCompanionInputDeviceState deviceState;
};

}  // namespace companion
