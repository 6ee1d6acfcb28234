/*
 * Looks for a camera once, on waking, then in each update copies its position and another object's
 * rotation onto this object.
 */
#include "companion/controller/XRCameraPoseFollower.h"

#include "engine/core/Debug.h"
#include "engine/xr/XROrigin.h"

namespace companion {

void XRCameraPoseFollower::Awake() {
  if (xrCamera) return;
  xrCamera = engine::XROrigin::FindCamera(true);
  if (!xrCamera) {
    engine::Debug::LogError("No XR Camera in the scene");
    // Update reads xrCamera unchecked while TrackPosition is on, so it must not run without one.
    SetEnabled(false);
  }
}

void XRCameraPoseFollower::Update() {
  if (TrackPosition) {
    const engine::Vector3 offset = UsePositionOffset ? PositionOffset : engine::Vector3(0, 0, 0);
    transform().SetPosition(xrCamera->transform().position() + offset);
  }
  if (TrackRotation && _rotationTransform) transform().SetRotation(_rotationTransform->rotation());
}

}  // namespace companion
