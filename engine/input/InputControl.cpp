/*
 * Copies a control's description out of its layout item and reads state through the owning device,
 * so a control holds no state bytes itself.
 */
#include "engine/input/InputControl.h"

#include "engine/input/InputDevice.h"

namespace engine {

InputControl::InputControl(InputDevice& device, const InputControlItem& item)
    : device_(device),
      name_(item.name),
      layout_(item.layout),
      displayName_(item.displayName),
      offset_(item.offset),
      bit_(item.bit) {}

std::span<const std::byte> InputControl::currentState() const { return device_.currentState(); }

}  // namespace engine
