#pragma once
// The phone's gyroscope: a rotation rate, reported while the device is enabled. It starts
// disabled, as a phone's sensors do.

#include "engine/input/GyroscopeState.h"
#include "engine/input/InputDevice.h"
#include "engine/input/ValueControl.h"

namespace engine {

class Gyroscope final : public InputDevice {
 public:
  using StateType = GyroscopeState;

  // The gyroscope of the current player loop's input system.
  static Gyroscope& current();

  Vector3Control& angularVelocity() const { return *angularVelocity_; }
  // The rate about the phone's x, y and z axes, as the platform reports it.
  Vector3 rotationRate() const { return angularVelocity_->ReadValue(); }

 protected:
  void FinishSetup() override;

 private:
  Vector3Control* angularVelocity_ = nullptr;
};

}  // namespace engine
