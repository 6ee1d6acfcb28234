/*
 * Maps the arrow keys to buttons over one shared 32-bit field and stores pointers to them at
 * setup, so key access needs no lookup by name.
 */
#include "engine/input/Keyboard.h"

#include <array>
#include <cstddef>

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

constexpr std::uint32_t Bit(Key key) { return static_cast<std::uint32_t>(key); }

// The three items share an offset and differ only in bit; DownArrow has bit 2, so it is held when
// keys & 4 is set.
constexpr std::array<InputControlItem, 3> keyboardControls{{
    {"leftArrow", ButtonControl::layoutName, "Left Arrow", offsetof(KeyboardState, keys), Bit(Key::LeftArrow)},
    {"rightArrow", ButtonControl::layoutName, "Right Arrow", offsetof(KeyboardState, keys), Bit(Key::RightArrow)},
    {"downArrow", ButtonControl::layoutName, "Down Arrow", offsetof(KeyboardState, keys), Bit(Key::DownArrow)},
}};

}  // namespace

std::span<const InputControlItem> KeyboardState::Controls() { return keyboardControls; }

Keyboard& Keyboard::current() { return *InputSystem::Current().GetDevice<Keyboard>(); }

ButtonControl& Keyboard::operator[](Key key) const {
  switch (key) {
    case Key::LeftArrow:
      return leftArrowKey();
    case Key::RightArrow:
      return rightArrowKey();
    case Key::DownArrow:
      break;
  }
  // Reached for DownArrow, and placed after the switch so that the function returns on every path.
  return downArrowKey();
}

void Keyboard::FinishSetup() {
  InputDevice::FinishSetup();
  // The device owns these controls, so the pointers last as long as it does. The names must match
  // the table above, or setup throws.
  leftArrowKey_ = &GetChildControl<ButtonControl>("leftArrow");
  rightArrowKey_ = &GetChildControl<ButtonControl>("rightArrow");
  downArrowKey_ = &GetChildControl<ButtonControl>("downArrow");
}

}  // namespace engine
