#pragma once
// A template of an object tree: the code that builds it anew and the root's local pose.
// A template lives as long as the player loop it was made in.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;
class Transform;

class Prefab final : public Object {
 public:
  using Builder = std::function<void(GameObject& root)>;

  // Creates a template in the current loop; build adds the root's components and children.
  static Prefab& Create(std::string name, Builder build);

  Vector3 localPosition{0, 0, 0};
  Quaternion localRotation{1, 0, 0, 0};
  Vector3 localScale{1, 1, 1};

 private:
  friend GameObject& Instantiate(const Prefab& prefab, Transform* parent);
  Prefab(std::string name, Builder build);

  Builder build_;
};

// Builds a copy of the template under parent (nullptr: the active scene's root), keeping the
// template's local pose relative to the new parent. Awake of its active behaviours runs before
// this returns; Start comes before their first Update.
GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine
