#pragma once
// The phone screen as an input device: a Menu button, a touchpad with a click and a position,
// and a device pose with a tracking state, over CanvasControllerCompanionInputDeviceState.

#include "companion/controller/CanvasControllerCompanionInputDeviceState.h"
#include "engine/input/ButtonControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/ValueControl.h"

namespace companion {

class CanvasControllerCompanionInputDevice : public engine::InputDevice {
 public:
  using StateType = CanvasControllerCompanionInputDeviceState;

  // Registers the layout with the current player loop's input system and adds one device unless
  // one of this class exists already. The host runs it before the first scene loads.
  static void InitializeInPlayer();

  engine::ButtonControl& buttonMenu() const { return *buttonMenu_; }
  engine::ButtonControl& touchpadClick() const { return *touchpadClick_; }
  engine::Vector2Control& touchpadPosition() const { return *touchpadPosition_; }
  engine::Vector3Control& devicePosition() const { return *devicePosition_; }
  engine::QuaternionControl& deviceRotation() const { return *deviceRotation_; }
  engine::IntegerControl& trackingState() const { return *trackingState_; }

 protected:
  void FinishSetup() override;

 private:
  engine::ButtonControl* buttonMenu_ = nullptr;
  engine::ButtonControl* touchpadClick_ = nullptr;
  engine::Vector2Control* touchpadPosition_ = nullptr;
  engine::Vector3Control* devicePosition_ = nullptr;
  engine::QuaternionControl* deviceRotation_ = nullptr;
  engine::IntegerControl* trackingState_ = nullptr;
};

}  // namespace companion
