/*
 * Ignores null, ended and already tearing-down objects, then queues the rest for the loop's
 * destruction step or destroys them at once.
 */
#include "engine/core/Object.h"

#include "engine/core/PlayerLoop.h"

namespace engine {

void Object::Destroy(Object* object) {
  if (object == nullptr || !object->IsAlive() || object->destroying_) return;
  PlayerLoop::Current().destroyMarked_.emplace_back(object);
}

void Object::DestroyImmediate(Object* object) {
  if (object == nullptr || !object->IsAlive() || object->destroying_) return;
  object->DestroyNow();
}

}  // namespace engine
