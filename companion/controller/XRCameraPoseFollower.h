#pragma once
// Keeps its object at the headset camera's position, by default half a unit below it, and gives it
// the rotation of another object (the controller model).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

namespace companion {

class XRCameraPoseFollower : public engine::Behaviour {
 public:
  // Scene values.
  bool TrackPosition = true;
  bool TrackRotation = true;
  engine::Vector3 PositionOffset{0, -0.5f, 0};  // in world space; the camera's rotation does not turn it
  bool UsePositionOffset = true;
  engine::Ref<engine::Camera> xrCamera;  // found as the XR origin's camera when not set
  engine::Ref<engine::Transform> _rotationTransform;

 protected:
  // Without a camera the follower logs it and switches itself off.
  void Awake() override;
  void Update() override;
};

}  // namespace companion
