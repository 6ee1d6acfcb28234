/*
 * Loads scenes in two steps: a request is only checked and recorded, and ApplyPendingLoad later
 * swaps the active scene and runs the new one's builder. The build list, both scenes and the
 * pending index live in the current PlayerLoop, so a loop must exist before a call here. The
 * persistent scene is left alone by a load.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Scene.h"

namespace engine {

void SceneManager::SetBuildList(std::vector<SceneDefinition> scenes) { PlayerLoop::Current().buildList_ = std::move(scenes); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(PlayerLoop::Current().buildList_.size()); }

void SceneManager::LoadScene(int buildIndex) {
  auto& loop = PlayerLoop::Current();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(loop.buildList_.size())) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
    return;
  }
  // A second request before the load is applied overwrites the first, so the last one wins.
  loop.pendingLoad_ = buildIndex;
}

void SceneManager::LoadScene(std::string_view name) {
  const auto& list = PlayerLoop::Current().buildList_;
  auto it = std::find_if(list.begin(), list.end(), [&](const SceneDefinition& scene) { return scene.name == name; });
  if (it == list.end()) {
    Debug::LogError("Scene '" + std::string(name) + "' is not in the build list");
    return;
  }
  LoadScene(static_cast<int>(it - list.begin()));
}

void SceneManager::ApplyPendingLoad() {
  auto& loop = PlayerLoop::Current();
  if (!loop.pendingLoad_) return;
  const int index = *loop.pendingLoad_;
  // Cleared before the unload and the build, so a LoadScene made from OnDestroy or from the
  // builder stays pending for the next call.
  loop.pendingLoad_.reset();
  loop.UnloadScene(*loop.activeScene_);
  const SceneDefinition& definition = loop.buildList_[index];
  // Installed before the builder runs, so GetActiveScene already returns the new scene there.
  loop.activeScene_ = std::make_unique<Scene>(definition.name, index);
  {
    Lifecycle::DeferredAwakeScope scope;
    Guarded([&] { definition.build(*loop.activeScene_); });
  }
  loop.CompactBehaviours();
}

Scene& SceneManager::GetActiveScene() { return *PlayerLoop::Current().activeScene_; }

Scene& SceneManager::persistentScene() { return *PlayerLoop::Current().persistentScene_; }

void SceneManager::DontDestroyOnLoad(GameObject& root) {
  if (root.transform().parent() != nullptr) {
    Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects");
    return;
  }
  Scene& persistent = persistentScene();
  Scene& from = *root.scene_;
  if (&from == &persistent) return;
  auto it = std::find_if(from.roots_.begin(), from.roots_.end(),
                         [&](const std::unique_ptr<GameObject>& held) { return held.get() == &root; });
  root.scene_ = &persistent;
  // The pointer is moved out before the erase, which then removes an empty slot; erasing first
  // would destroy the object.
  persistent.roots_.push_back(std::move(*it));
  from.roots_.erase(it);
}

void SceneManager::ForEachGameObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
  auto& loop = PlayerLoop::Current();
  for (Scene* scene : {loop.activeScene_.get(), loop.persistentScene_.get()}) {
    // By index, as the hierarchy's children are walked: copying the roots would cost an allocation
    // on every search of the scene, which views make each frame.
    for (std::size_t i = 0; i < scene->rootCount(); ++i) {
      // A false result ends the whole walk: stopping in the active scene skips the persistent one
      // too.
      if (!scene->GetRoot(i).VisitHierarchy(includeInactive, visit)) return;
    }
  }
}

}  // namespace engine
