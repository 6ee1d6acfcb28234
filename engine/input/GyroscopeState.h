#pragma once
// The gyroscope's state record: the rotation rate about the phone's three axes.

#include <cstdint>
#include <span>

#include "engine/input/FourCC.h"
#include "engine/input/InputControlItem.h"
#include "engine/math/Vector.h"

namespace engine {

struct GyroscopeState {
  Vector3 angularVelocity{0, 0, 0};

  std::uint32_t format() const { return FourCC('G', 'Y', 'R', 'O'); }
  static std::span<const InputControlItem> Controls();
};

}  // namespace engine
