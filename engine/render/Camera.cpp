#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

Camera* Camera::main() {
  // Asked every frame by the views: the walk stops at the first camera and allocates nothing.
  Camera* found = nullptr;
  SceneManager::ForEachGameObject(false, [&found](GameObject& object) {
    for (const auto& component : object.components()) {
      auto* camera = dynamic_cast<Camera*>(component.get());
      if (camera != nullptr && camera->isActiveAndEnabled()) {
        found = camera;
        return false;
      }
    }
    return true;
  });
  return found;
}

}  // namespace engine
