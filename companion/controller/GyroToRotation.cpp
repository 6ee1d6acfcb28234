#include "companion/controller/GyroToRotation.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/InputSystem.h"
#include "engine/xr/XROrigin.h"

namespace companion {

void GyroToRotation::Awake() {
  if (!xrCamera) xrCamera = engine::XROrigin::FindCamera(true);
  EnableGyro(true);
}

void GyroToRotation::EnableGyro(bool isOn) {
  auto& input = engine::InputSystem::Current();
  auto& gyroscope = engine::Gyroscope::current();
  if (isOn) {
    input.EnableDevice(gyroscope);
  } else {
    input.DisableDevice(gyroscope);
  }
}

void GyroToRotation::Update() {
  const auto& gyroscope = engine::Gyroscope::current();
  if (!gyroscope.enabled()) return;
  const engine::Vector3 rate = gyroscope.rotationRate();
  // The phone's axes mapped onto the model's; the numbers are taken as this frame's degrees, so the
  // model turns by the same amount per frame at any frame rate.
  rotationRate = {-rate.x, -rate.z, -rate.y};
  controllerRepresentation->transform().Rotate(rotationRate, engine::Space::Self);
}

void GyroToRotation::ResetGyro() {
  const engine::Vector3 forward = xrCamera->transform().forward();
  const engine::Vector3 heading{forward.x, 0, forward.z};
  // A camera looking straight up or down has no heading: the model keeps the one it has.
  if (glm::length(heading) < 1e-6f) return;
  controllerRepresentation->transform().SetForward(heading);
}

}  // namespace companion
