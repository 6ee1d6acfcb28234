#pragma once
// Finding components in the loaded scenes, on active objects only or on inactive ones too.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  SceneManager::ForEachGameObject(includeInactive, [&](GameObject& object) {
    found = object.GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  SceneManager::ForEachGameObject(includeInactive, [&](GameObject& object) {
    for (T* match : object.GetComponents<T>()) found.push_back(match);
    return true;
  });
  return found;
}

}  // namespace engine
