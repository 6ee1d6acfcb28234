#pragma once
// Keeps a canvas floating in world space at a set distance in front of a camera, optionally turned
// to face it and optionally with smoothing. It needs a canvas on its object and adds one when there
// is none.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace app {

class CanvasCameraFollower : public engine::Behaviour {
 public:
  // Settings.
  float distanceFromCamera = 1;
  bool smoothFollow = true;
  // The fraction of the remaining way covered in a frame is smoothSpeed times the frame time.
  float smoothSpeed = 5;
  bool alwaysFaceCamera = true;
  // Take the camera's rotation, and turn the position offset with it, rather than look at the camera.
  bool followCameraRotation = true;
  bool onlyFollowPosition = false;
  // Found at start when not set.
  engine::Ref<engine::Camera> targetCamera;

  // Offset.
  engine::Vector3 positionOffset{0, 0, 0};
  engine::Vector3 rotationOffset{0, 0, 0};  // Euler angles in degrees, after the base rotation

  // Puts the panel at its target pose at once, without smoothing.
  void SnapToCamera();
  void SetTargetCamera(engine::Camera* camera) { targetCamera = camera; }
  void SetDistanceFromCamera(float distance) { distanceFromCamera = distance; }
  void SetSmoothFollow(bool enabled) { smoothFollow = enabled; }
  void SetPositionOffset(const engine::Vector3& offset) { positionOffset = offset; }

 protected:
  // Takes the canvas of its object into world space.
  void Awake() override;
  // Without a camera the follower logs it and switches itself off.
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Vector3 CalculateTargetPosition() const;
  void UpdatePosition();
  void UpdateRotation();
  // The rotation whose forward points from the panel to the camera; none at the camera's place.
  engine::Quaternion LookAtCamera() const;

  engine::Ref<engine::Canvas> canvas;
};

}  // namespace app
