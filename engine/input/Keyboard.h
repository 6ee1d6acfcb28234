#pragma once
// The keyboard: the three arrow keys that stand for the glasses' touch sensor.

#include "engine/input/ButtonControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/Key.h"
#include "engine/input/KeyboardState.h"

namespace engine {

class Keyboard final : public InputDevice {
 public:
  using StateType = KeyboardState;

  // The keyboard of the current player loop's input system.
  static Keyboard& current();

  ButtonControl& leftArrowKey() const { return *leftArrowKey_; }
  ButtonControl& rightArrowKey() const { return *rightArrowKey_; }
  ButtonControl& downArrowKey() const { return *downArrowKey_; }
  ButtonControl& operator[](Key key) const;

 protected:
  void FinishSetup() override;

 private:
  ButtonControl* leftArrowKey_ = nullptr;
  ButtonControl* rightArrowKey_ = nullptr;
  ButtonControl* downArrowKey_ = nullptr;
};

}  // namespace engine
