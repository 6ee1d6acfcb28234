/*
 * Creates game objects, links them into the tree and routes changes of activity and destruction to
 * Lifecycle. One unique_ptr owns each object, held by its parent's Transform or by the root list
 * of its scene, while raw pointers lead back up. Activity in the hierarchy is computed through the
 * parents rather than stored.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

// The Transform goes in first and bypasses Attach, so transform_ is valid before any other
// component is added.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = this;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject& created = *object;
  if (parent != nullptr) {
    created.transform_->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    Scene& scene = SceneManager::GetActiveScene();
    created.scene_ = &scene;
    scene.roots_.push_back(std::move(object));
  }
  return created;
}

GameObject* GameObject::Find(std::string_view name) {
  GameObject* found = nullptr;
  SceneManager::ForEachGameObject(false, [&](GameObject& object) {
    if (object.name == name) found = &object;
    return found == nullptr;
  });
  return found;
}

Scene& GameObject::scene() const {
  const Transform* root = transform_;
  while (root->parent_ != nullptr) root = root->parent_;
  return *root->gameObject().scene_;
}

bool GameObject::activeInHierarchy() const {
  return activeSelf_ && (transform_->parent_ == nullptr || transform_->parent_->gameObject().activeInHierarchy());
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Hooks run only if the effective state changes: switching on a child of an inactive parent sets
  // activeSelf_, but activeInHierarchy stays false, so nothing is activated yet.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  if (activeInHierarchy() == wasActive) return;
  if (active) {
    Lifecycle::ActivateHierarchy(*this);
  } else {
    Lifecycle::DeactivateHierarchy(*this);
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  auto* behaviour = dynamic_cast<Behaviour*>(component.get());
  // The component is stored before activation, so its Awake can already find it through
  // GetComponent.
  components_.push_back(std::move(component));
  if (behaviour != nullptr) Lifecycle::Activate(*behaviour);
}

std::unique_ptr<Component> GameObject::Detach(Component& component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&](const std::unique_ptr<Component>& held) { return held.get() == &component; });
  if (it == components_.end()) return nullptr;
  // Ownership moves out before the erase, so the component's destructor runs in the caller, when
  // the list is consistent again.
  auto detached = std::move(*it);
  components_.erase(it);
  return detached;
}

void GameObject::DestroyNow() {
  Lifecycle::TearDown(*this);
  // The owner list is searched only after the hooks have run, since they may add or remove
  // siblings and so invalidate an iterator.
  auto& owners = transform_->OwnerList();
  auto it = std::find_if(owners.begin(), owners.end(),
                         [&](const std::unique_ptr<GameObject>& held) { return held.get() == this; });
  if (it == owners.end()) return;
  auto released = std::move(*it);  // frees this object and its tree on leaving the scope
  owners.erase(it);
}

}  // namespace engine
