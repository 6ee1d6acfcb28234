#pragma once
// Lifts an object to the camera's height, once at start or every frame.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace companion {

class ObjectCameraHeightSetter : public engine::Behaviour {
 public:
  // Gives the object the camera's world height, keeping its own x and z; nothing unless both are set.
  void SetHeight();

  // Scene values.
  engine::Ref<engine::Transform> cameraTransform;
  engine::Ref<engine::Transform> objectTransform;
  bool onlyStart = true;

 protected:
  void Start() override { SetHeight(); }
  void Update() override;
};

}  // namespace companion
