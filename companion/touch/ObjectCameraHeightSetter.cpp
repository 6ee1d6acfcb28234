/*
 * Levels an object with a camera by overwriting its world y; Start does so in either mode, Update
 * while onlyStart is off.
 */
#include "companion/touch/ObjectCameraHeightSetter.h"

namespace companion {

void ObjectCameraHeightSetter::SetHeight() {
  if (!cameraTransform || !objectTransform) return;
  const engine::Vector3 position = objectTransform->position();
  objectTransform->SetPosition({position.x, cameraTransform->position().y, position.z});
}

void ObjectCameraHeightSetter::Update() {
  if (!onlyStart) SetHeight();
}

}  // namespace companion
