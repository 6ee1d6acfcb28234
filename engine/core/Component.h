#pragma once
// A part of a game object; the game object owns it and it lives no longer than its game object.

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  // The first component of type T on the same game object, or nullptr (defined in GameObject.h).
  template <class T>
  T* GetComponent() const;

 protected:
  Component() = default;
  // Removes the component from its game object, after its teardown calls.
  void DestroyNow() override;

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

}  // namespace engine
