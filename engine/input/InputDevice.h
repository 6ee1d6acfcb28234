#pragma once
// A device of the input system: its layout's controls over one state record, which the input
// system overwrites with each state event it applies. Devices are made by InputSystem::AddDevice.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ArgumentException.h"
#include "engine/input/InputControl.h"

namespace engine {

class ButtonControl;

class InputDevice {
 public:
  virtual ~InputDevice() = default;
  InputDevice(const InputDevice&) = delete;
  InputDevice& operator=(const InputDevice&) = delete;

  const std::string& name() const { return name_; }
  // The name of the layout the device was built from.
  const std::string& layout() const { return layout_; }
  int deviceId() const { return deviceId_; }
  // A disabled device ignores the events applied to it.
  bool enabled() const { return enabled_; }
  // The time stamp of the last event applied, in unscaled seconds of the player loop.
  double lastUpdateTime() const { return lastUpdateTime_; }
  // All zero until the first event is applied.
  std::span<const std::byte> currentState() const { return state_; }
  const std::vector<std::unique_ptr<InputControl>>& allControls() const { return controls_; }

  // The control of that name; throws ArgumentException when the layout lacks it or it is not a T.
  template <class T>
  T& GetChildControl(std::string_view controlName) const {
    InputControl& control = FindControl(controlName);
    auto* typed = dynamic_cast<T*>(&control);
    if (typed == nullptr) {
      throw ArgumentException("Control '" + std::string(controlName) + "' of device '" + name_ + "' has layout '" +
                              control.layout() + "', which is not the type asked for");
    }
    return *typed;
  }

 protected:
  InputDevice() = default;
  // Called once the input system has built the device's controls; a derived device looks its
  // controls up here.
  virtual void FinishSetup() {}

 private:
  friend class InputSystem;

  InputControl& FindControl(std::string_view controlName) const;

  std::string name_;
  std::string layout_;
  int deviceId_ = 0;
  bool enabled_ = true;
  double lastUpdateTime_ = 0;
  std::uint32_t stateFormat_ = 0;
  std::vector<std::byte> state_;
  std::vector<std::unique_ptr<InputControl>> controls_;
  std::vector<ButtonControl*> buttons_;
};

}  // namespace engine
