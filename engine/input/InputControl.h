#pragma once
// A named part of a device's state (a button, a vector, a number), read from the device's
// current state record. The input system builds the controls of a device from its layout.

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "engine/input/InputControlItem.h"

namespace engine {

class InputDevice;

class InputControl {
 public:
  virtual ~InputControl() = default;
  InputControl(const InputControl&) = delete;
  InputControl& operator=(const InputControl&) = delete;

  const std::string& name() const { return name_; }
  const std::string& layout() const { return layout_; }
  const std::string& displayName() const { return displayName_; }
  std::uint32_t offset() const { return offset_; }
  const std::optional<std::uint32_t>& bit() const { return bit_; }
  InputDevice& device() const { return device_; }

 protected:
  InputControl(InputDevice& device, const InputControlItem& item);

  // The value of type T at the control's offset in a state record.
  template <class T>
  T ReadFrom(std::span<const std::byte> state) const {
    T value;
    std::memcpy(&value, state.data() + offset_, sizeof(T));
    return value;
  }
  std::span<const std::byte> currentState() const;

 private:
  InputDevice& device_;
  std::string name_;
  std::string layout_;
  std::string displayName_;
  std::uint32_t offset_;
  std::optional<std::uint32_t> bit_;
};

}  // namespace engine
