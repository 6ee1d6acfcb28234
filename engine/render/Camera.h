#pragma once
// A view into the scene from its object's pose, looking along the object's forward.

#include "engine/core/Behaviour.h"

namespace engine {

class Camera final : public Behaviour {
 public:
  // The first enabled camera on an active object of the loaded scenes, or nullptr.
  static Camera* main();
};

}  // namespace engine
