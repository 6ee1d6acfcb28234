#pragma once
// A view into the scene from its object's pose, looking along the object's forward.

#include "engine/core/Behaviour.h"

namespace engine {

class Camera final : public Behaviour {
 public:
  // The first enabled camera on an active object of the loaded scenes, or nullptr.
  static Camera* main();

  float fieldOfView = 60;      // vertical, in degrees
  float nearClipPlane = 0.01f;  // world units in front of the camera
  float farClipPlane = 100;
};

}  // namespace engine
