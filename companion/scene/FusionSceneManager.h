#pragma once
// Scene switching, showing and hiding an object and quitting, for the buttons of the dual-view
// sample's phone screen.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace companion {

class FusionSceneManager : public engine::Behaviour {
 public:
  // Each load replaces the loaded scenes at the end of the frame.
  void ReloadScene();
  void LoadSceneByID(std::int32_t sceneId);
  void LoadSceneByName(const std::string& sceneName);
  // Flips the object's own active flag, whatever its parents' flags are.
  void ToggleObjectVisibility(engine::GameObject& objectToToggle);
  // Quits without shutting the XR runtime down first.
  void Quit();
};

}  // namespace companion
