/*
 * Passes requests straight on to the scene manager, the application or the given object, and keeps
 * no state between calls.
 */
#include "companion/scene/FusionSceneManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace companion {

void FusionSceneManager::ReloadScene() {
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}

void FusionSceneManager::LoadSceneByID(std::int32_t sceneId) { engine::SceneManager::LoadScene(sceneId); }

void FusionSceneManager::LoadSceneByName(const std::string& sceneName) { engine::SceneManager::LoadScene(sceneName); }

void FusionSceneManager::ToggleObjectVisibility(engine::GameObject& objectToToggle) {
  // An object hidden only by an inactive parent has its own flag on, so the first toggle clears it
  // with no visible change.
  objectToToggle.SetActive(!objectToToggle.activeSelf());
}

void FusionSceneManager::Quit() { engine::Application::Quit(); }

}  // namespace companion
