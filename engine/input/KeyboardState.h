#pragma once
// The keyboard's state record: one bit a key, set while the key is held.

#include <cstdint>
#include <span>

#include "engine/input/FourCC.h"
#include "engine/input/InputControlItem.h"
#include "engine/input/Key.h"

namespace engine {

struct KeyboardState {
  std::uint32_t keys = 0;

  std::uint32_t format() const { return FourCC('K', 'E', 'Y', 'S'); }
  static std::span<const InputControlItem> Controls();

  void Set(Key key, bool pressed) {
    const std::uint32_t bit = 1u << static_cast<std::uint32_t>(key);
    keys = pressed ? keys | bit : keys & ~bit;
  }
};

}  // namespace engine
