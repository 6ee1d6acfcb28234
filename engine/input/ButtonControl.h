#pragma once
// A button: a bit of a 32-bit field (or the whole field when no bit is given). It remembers in
// which input update it went down and up, so that a press and a release between two frames are
// both seen.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/input/InputControl.h"

namespace engine {

class ButtonControl final : public InputControl {
 public:
  static constexpr std::string_view layoutName = "Button";
  static constexpr std::uint32_t stateSize = sizeof(std::uint32_t);

  ButtonControl(InputDevice& device, const InputControlItem& item) : InputControl(device, item) {}

  // Held after this frame's events.
  bool isPressed() const { return IsPressedIn(currentState()); }
  bool wasPressedThisFrame() const;
  bool wasReleasedThisFrame() const;
  float ReadValue() const { return isPressed() ? 1.0f : 0.0f; }

 private:
  friend class InputSystem;

  bool IsPressedIn(std::span<const std::byte> state) const;

  std::uint64_t pressedInUpdate_ = 0;
  std::uint64_t releasedInUpdate_ = 0;
};

}  // namespace engine
