/*
 * Keeps a world-space canvas in front of a camera. Awake secures the canvas, Start settles on a
 * camera or disables the component, and LateUpdate moves the canvas and then turns it, at once or
 * eased by smoothSpeed. Position comes before rotation, because facing the camera is worked out
 * from where the canvas then stands. SnapToCamera places and turns the canvas in one step without
 * easing.
 */
#include "app/Utilities/CanvasCameraFollower.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

namespace app {

void CanvasCameraFollower::Awake() {
  canvas = GetComponent<engine::Canvas>();
  if (!canvas) canvas = &gameObject().AddComponent<engine::Canvas>();
  // The follower works by moving the transform, so the canvas has to stand in the world.
  if (canvas->renderMode != engine::RenderMode::WorldSpace) canvas->renderMode = engine::RenderMode::WorldSpace;
}

void CanvasCameraFollower::Start() {
  // A camera set beforehand wins, then the main camera, then any camera found in the scenes.
  if (!targetCamera) {
    targetCamera = engine::Camera::main();
    if (!targetCamera) targetCamera = engine::FindObjectOfType<engine::Camera>();
  }
  if (!targetCamera) {
    engine::Debug::LogError("CanvasCameraFollower: No camera found!");
    SetEnabled(false);
  }
}

// Runs after the frame's Update calls, so camera movement made there is already included.
void CanvasCameraFollower::LateUpdate() {
  if (!targetCamera) return;
  UpdatePosition();
  if (alwaysFaceCamera && !onlyFollowPosition) UpdateRotation();
}

engine::Vector3 CanvasCameraFollower::CalculateTargetPosition() const {
  const auto& camera = targetCamera->transform();
  // With followCameraRotation the offset is turned into the camera's axes, so an x offset stays to
  // the camera's side; otherwise it runs along the world axes.
  const engine::Vector3 offset = followCameraRotation ? camera.rotation() * positionOffset : positionOffset;
  return camera.position() + camera.forward() * distanceFromCamera + offset;
}

void CanvasCameraFollower::UpdatePosition() {
  const engine::Vector3 target = CalculateTargetPosition();
  if (smoothFollow) {
    // The share of the remaining gap closed this frame: speed 5 at 0.02 s moves a tenth of the
    // way. The upper limit makes a long frame land on the target instead of overshooting: 5 at 0.5
    // s gives 2.5, cut to 1.
    const float t = std::clamp(smoothSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Vector3 position = transform().position();
    transform().SetPosition(position + (target - position) * t);
  } else {
    transform().SetPosition(target);
  }
}

void CanvasCameraFollower::UpdateRotation() {
  engine::Quaternion base;
  if (followCameraRotation) {
    base = targetCamera->transform().rotation();
  } else if (alwaysFaceCamera) {
    base = LookAtCamera();
  } else {
    return;
  }
  // Multiplied on the right, so the offset turns about the base rotation's own axes, not the
  // world's.
  const engine::Quaternion goal = base * engine::Euler(rotationOffset);
  if (smoothFollow) {
    transform().SetRotation(engine::Lerp(transform().rotation(), goal, smoothSpeed * engine::Time::deltaTime()));
  } else {
    transform().SetRotation(goal);
  }
}

void CanvasCameraFollower::SnapToCamera() {
  if (!targetCamera) return;
  // Set first, since LookAtCamera reads the canvas position.
  transform().SetPosition(CalculateTargetPosition());
  if (onlyFollowPosition) return;
  if (followCameraRotation) {
    transform().SetRotation(targetCamera->transform().rotation() * engine::Euler(rotationOffset));
  } else if (alwaysFaceCamera) {
    transform().SetRotation(LookAtCamera() * engine::Euler(rotationOffset));
  }
}

// The direction runs from the canvas to the camera. The length test avoids dividing by zero when
// both stand at the same point; a zero direction is passed on then.
engine::Quaternion CanvasCameraFollower::LookAtCamera() const {
  const engine::Vector3 toCamera = targetCamera->transform().position() - transform().position();
  const float distance = glm::length(toCamera);
  return engine::LookRotation(distance > 0.00001f ? toCamera / distance : engine::Vector3(0, 0, 0));
}

}  // namespace app
