#pragma once
// Turns the controller model by the phone's gyroscope every frame, and aligns the model's heading
// with the headset camera at start and whenever asked.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

namespace companion {

class GyroToRotation : public engine::Behaviour {
 public:
  // Scene values.
  engine::Ref<engine::Camera> xrCamera;  // found as the XR origin's camera when not set
  engine::Ref<engine::GameObject> controllerRepresentation;
  // The Euler angles applied in the last frame.
  engine::Vector3 rotationRate{0, 0, 0};

  engine::Vector3 RotationRate() const { return rotationRate; }
  void SetRotationRate(const engine::Vector3& rate) { rotationRate = rate; }

  void EnableGyro(bool isOn);
  // Keeps only the camera's heading: the model looks along it, level.
  void ResetGyro();

 protected:
  void Awake() override;
  void Start() override { ResetGyro(); }
  void Update() override;
};

}  // namespace companion
