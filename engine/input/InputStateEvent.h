#pragma once
// A state event as the input system applies it: the device, the record's format code, the time
// stamp and the record's bytes.

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

class InputDevice;

struct InputStateEvent {
  InputDevice& device;
  std::uint32_t stateFormat;
  double time;
  std::span<const std::byte> state;
};

}  // namespace engine
