/*
 * Casts a ray from the object's position along its forward, climbs from the collider it hits to
 * the nearest manipulator at or above it, and keeps a reference to that one. The manipulator is
 * told of each selection and release, and may itself call Release here when another interactor
 * takes over.
 */
#include "engine/interaction/Interactor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/interaction/ObjectManipulator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

ObjectManipulator* ManipulatorAbove(Transform* node) {
  for (; node != nullptr; node = node->parent()) {
    if (auto* manipulator = node->gameObject().GetComponent<ObjectManipulator>()) return manipulator;
  }
  return nullptr;
}

}  // namespace

bool Interactor::Select(float maxDistance) {
  Release();
  const auto hit = Physics::Raycast(transform().position(), transform().forward(), maxDistance);
  if (!hit) return false;
  ObjectManipulator* manipulator = ManipulatorAbove(&hit->collider->transform());
  // The climb stops at the nearest manipulator, so a disabled one fails the selection even below
  // an enabled one.
  if (manipulator == nullptr || !manipulator->isActiveAndEnabled()) return false;
  selected_ = manipulator;
  manipulator->OnSelectEntered(*this);
  return true;
}

void Interactor::Release() {
  if (ObjectManipulator* manipulator = selected_.TryGet()) manipulator->OnSelectExited(*this);
  selected_.Reset();
}

}  // namespace engine
