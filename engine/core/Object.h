#pragma once
// The base of everything a scene holds or references: game objects, components and templates.
// An object's life ends when its destruction takes effect; from then on every Ref to it is absent.
// Scene objects are neither copied nor moved: their owners hold them by address.

#include <memory>
#include <string>

namespace engine {

class Object {
 public:
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Marks the object for destruction late in the current frame, after LateUpdate and before rendering.
  static void Destroy(Object* object);
  static void Destroy(Object& object) { Destroy(&object); }
  // Destroys the object at once.
  static void DestroyImmediate(Object* object);
  static void DestroyImmediate(Object& object) { DestroyImmediate(&object); }

  // False once the object's destruction has taken effect.
  bool IsAlive() const { return life_ != nullptr; }
  // What a Ref watches to learn that the object is gone.
  std::weak_ptr<const void> LifeToken() const { return life_; }

  std::string name;

 protected:
  Object() = default;
  explicit Object(std::string objectName) : name(std::move(objectName)) {}

  // Runs the lifecycle's teardown and frees the object; objects that cannot be destroyed ignore it.
  virtual void DestroyNow() {}
  // From now on every Ref to the object is absent.
  void EndLife() { life_.reset(); }

  // Set while its teardown runs, so that a second Destroy of it does nothing.
  bool destroying_ = false;

 private:
  friend class Lifecycle;
  std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
};

}  // namespace engine
