/*
 * Keeps the object tree and derives world poses from local ones. The setters, local or world, end
 * in a local value and mark the cached pose stale; World recomposes it on the next read, climbing
 * through the parents as far as needed. SetParent moves the owning pointer between lists, then
 * restores the world pose if asked and reports a changed active state to Lifecycle.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// An axis the parent scales to 0 cannot be undone, so it yields 0 instead of infinity or NaN.
float SafeDivide(float value, float by) { return by == 0 ? 0 : value / by; }

}  // namespace

Transform::~Transform() = default;

std::vector<std::unique_ptr<GameObject>>& Transform::OwnerList() const {
  return parent_ != nullptr ? parent_->children_ : gameObject().scene_->roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the transform itself, so this also refuses making it its own parent.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Debug::LogError("A Transform cannot become a child of itself or of its own descendants");
    return;
  }
  // Pose, active state and scene are read before the object is unlinked, while they still follow
  // from the old parent.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  const bool wasActive = gameObject().activeInHierarchy();
  Scene& scene = gameObject().scene();

  auto& from = OwnerList();
  auto it = std::find_if(from.begin(), from.end(),
                         [&](const std::unique_ptr<GameObject>& held) { return held.get() == &gameObject(); });
  // Held here between the two lists, so the erase does not destroy the object.
  auto moving = std::move(*it);
  from.erase(it);
  if (parent != nullptr) {
    parent_ = parent;
    // Only a root keeps its scene pointer; OwnerList relies on it when there is no parent.
    moving->scene_ = nullptr;
    parent->children_.push_back(std::move(moving));
  } else {
    parent_ = nullptr;
    moving->scene_ = &scene;
    scene.roots_.push_back(std::move(moving));
  }
  // Needed even when the local pose is kept, since the same local values now give another world
  // pose.
  MarkWorldStale();

  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // Divides the parent's scale out: a world scale of 2 under a parent scale of 4 becomes a local
    // 0.5.
    const Vector3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vector3(1, 1, 1);
    SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                   SafeDivide(worldScale.z, parentScale.z)});
  }

  // Compared only after the move and the pose are complete, so callbacks see the object in its
  // final place.
  const bool isActive = gameObject().activeInHierarchy();
  if (isActive && !wasActive) Lifecycle::ActivateHierarchy(gameObject());
  if (!isActive && wasActive) Lifecycle::DeactivateHierarchy(gameObject());
}

Transform& Transform::GetChild(std::size_t index) const { return children_.at(index)->transform(); }

std::size_t Transform::GetSiblingIndex() const {
  const auto& siblings = OwnerList();
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == &gameObject()) return i;
  }
  return 0;
}

void Transform::SetAsLastSibling() {
  auto& siblings = OwnerList();
  const auto index = static_cast<std::ptrdiff_t>(GetSiblingIndex());
  // Shifts the later siblings down by one and keeps their order: with index 1, a b c d becomes a c
  // d b.
  std::rotate(siblings.begin() + index, siblings.begin() + index + 1, siblings.end());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::SetLocalPosition(const Vector3& position) {
  localPosition_ = position;
  MarkWorldStale();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  localRotation_ = rotation;
  MarkWorldStale();
}

void Transform::SetLocalScale(const Vector3& scale) {
  localScale_ = scale;
  MarkWorldStale();
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

const Transform::WorldPose& Transform::World() const {
  if (!worldStale_) return world_;
  const Matrix4x4 local = glm::scale(glm::translate(Matrix4x4(1), localPosition_) * glm::mat4_cast(localRotation_),
                                     localScale_);
  if (parent_ == nullptr) {
    world_ = {local, localPosition_, localRotation_, localScale_};
  } else {
    // The position goes through the parent's matrix as a point, not from the product's last
    // column: the sums round differently, and reads must not move by the cache.
    const WorldPose& up = parent_->World();
    world_ = {up.localToWorld * local, Vector3(up.localToWorld * Vector4(localPosition_, 1)),
              up.rotation * localRotation_, up.lossyScale * localScale_};
  }
  worldStale_ = false;
  return world_;
}

void Transform::MarkWorldStale() {
  if (worldStale_) return;
  worldStale_ = true;
  for (const auto& child : children_) child->transform().MarkWorldStale();
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return Vector3(localToWorldMatrix() * Vector4(point, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return Vector3(worldToLocalMatrix() * Vector4(point, 1));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * Euler(eulers));
  } else {
    // Multiplying on the left turns about the world's axes; on the right, as above, about the
    // object's own.
    SetRotation(Euler(eulers) * rotation());
  }
}

}  // namespace engine
