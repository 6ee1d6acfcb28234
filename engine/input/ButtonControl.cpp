/*
 * Derives press and release answers from update stamps that InputSystem::Apply leaves on the
 * button, and reads held state from the bit in the record.
 */
#include "engine/input/ButtonControl.h"

#include "engine/input/InputSystem.h"

namespace engine {

bool ButtonControl::wasPressedThisFrame() const {
  // Zero means no press yet; without that test a new button would match the count of 0 before the
  // first update.
  return pressedInUpdate_ != 0 && pressedInUpdate_ == InputSystem::Current().updateCount();
}

bool ButtonControl::wasReleasedThisFrame() const {
  return releasedInUpdate_ != 0 && releasedInUpdate_ == InputSystem::Current().updateCount();
}

bool ButtonControl::IsPressedIn(std::span<const std::byte> state) const {
  const auto word = ReadFrom<std::uint32_t>(state);
  return bit() ? ((word >> *bit()) & 1u) != 0 : word != 0;
}

}  // namespace engine
