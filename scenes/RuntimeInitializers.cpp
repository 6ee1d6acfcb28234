/*
 * Returns a view of a static constexpr array, so the span stays valid after the call has returned.
 */
#include "scenes/RuntimeInitializers.h"

#include <array>

#include "companion/controller/CanvasControllerCompanionInputDevice.h"

namespace scenes {

std::span<const engine::Initializer> RuntimeInitializers() {
  static constexpr std::array<engine::Initializer, 1> initializers{
      &companion::CanvasControllerCompanionInputDevice::InitializeInPlayer};
  return initializers;
}

}  // namespace scenes
