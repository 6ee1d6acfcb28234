#include "engine/render/Camera.h"

#include "engine/core/Find.h"

namespace engine {

Camera* Camera::main() {
  for (Camera* camera : FindObjectsOfType<Camera>()) {
    if (camera->isActiveAndEnabled()) return camera;
  }
  return nullptr;
}

}  // namespace engine
