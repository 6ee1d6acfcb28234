#pragma once
// A scene object: a name, an active flag, a Transform and the components it owns. A root object
// belongs to its scene; any other belongs to its parent's Transform.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  // Creates an active object at the root of the active scene, or as the last child of parent.
  static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

  // The first active object with that name in the loaded scenes, or nullptr.
  static GameObject* Find(std::string_view name);

  Transform& transform() const { return *transform_; }
  Scene& scene() const;

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;

  // Adds a component; a behaviour on an active object gets Awake and OnEnable before this returns
  // (unless a scene or template is being built, which runs them when it is complete).
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
  }

  // This object and its descendants, depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&](GameObject& object) {
      found = object.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> found;
    VisitHierarchy(includeInactive, [&](GameObject& object) {
      for (T* match : object.GetComponents<T>()) found.push_back(match);
      return true;
    });
    return found;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Component;
  friend class Transform;
  friend class Lifecycle;
  friend class SceneManager;

  explicit GameObject(std::string name);

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Component> Detach(Component& component);
  void DestroyNow() override;

  // Calls visit for this object and its descendants in depth-first order until it returns false.
  template <class Visit>
  bool VisitHierarchy(bool includeInactive, Visit&& visit);

  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only
  bool activeSelf_ = true;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class Visit>
bool GameObject::VisitHierarchy(bool includeInactive, Visit&& visit) {
  if (!includeInactive && !activeInHierarchy()) return true;
  if (!visit(*this)) return false;
  for (std::size_t i = 0; i < transform_->childCount(); ++i) {
    if (!transform_->GetChild(i).gameObject().VisitHierarchy(includeInactive, visit)) return false;
  }
  return true;
}

}  // namespace engine
