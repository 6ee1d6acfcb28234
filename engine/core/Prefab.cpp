/*
 * Keeps templates in a service of the current loop and builds object trees from them: Create
 * stores one, and Instantiate makes a fresh root, copies the template's name and local pose to it,
 * then lets the builder add the rest.
 */
#include "engine/core/Prefab.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/PlayerLoop.h"

namespace engine {
namespace {

// The templates made while a loop runs; they go with it.
struct Templates {
  explicit Templates(PlayerLoop&) {}

  std::vector<std::unique_ptr<Prefab>> prefabs;
};

}  // namespace

Prefab::Prefab(std::string name, Builder build) : Object(std::move(name)), build_(std::move(build)) {}

Prefab& Prefab::Create(std::string name, Builder build) {
  auto& prefabs = PlayerLoop::Current().Service<Templates>().prefabs;
  prefabs.push_back(std::unique_ptr<Prefab>(new Prefab(std::move(name), std::move(build))));
  return *prefabs.back();
}

GameObject& Instantiate(const Prefab& prefab, Transform* parent) {
  // Opened before the root exists, so Awake is held back until the builder has finished the tree.
  Lifecycle::DeferredAwakeScope scope;
  GameObject& root = GameObject::Create(prefab.name, parent);
  root.transform().SetLocalPosition(prefab.localPosition);
  root.transform().SetLocalRotation(prefab.localRotation);
  root.transform().SetLocalScale(prefab.localScale);
  if (prefab.build_) prefab.build_(root);
  return root;
}

}  // namespace engine
