/*
 * Declares the gyroscope's single control and binds it once at setup, so later rate reads go
 * straight through the stored pointer to the device's current record.
 */
#include "engine/input/Gyroscope.h"

#include <array>
#include <cstddef>

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

constexpr std::array<InputControlItem, 1> gyroscopeControls{{
    {"angularVelocity", Vector3Control::layoutName, "Angular Velocity", offsetof(GyroscopeState, angularVelocity),
     std::nullopt},
}};

}  // namespace

std::span<const InputControlItem> GyroscopeState::Controls() { return gyroscopeControls; }

Gyroscope& Gyroscope::current() { return *InputSystem::Current().GetDevice<Gyroscope>(); }

void Gyroscope::FinishSetup() {
  InputDevice::FinishSetup();
  // The name must match the table entry, or the lookup throws and AddDevice fails.
  angularVelocity_ = &GetChildControl<Vector3Control>("angularVelocity");
}

}  // namespace engine
