#pragma once
// Position, rotation and scale of a game object relative to its parent, and the parent-child
// tree. A Transform owns its children's game objects, in sibling order.
// The world pose is composed once and kept until a change here or above makes it stale.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Space.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

class Transform final : public Component {
 public:
  Transform() = default;
  ~Transform() override;

  Transform* parent() const { return parent_; }
  // Moves the object under parent (nullptr: to the root of its scene) as the last sibling.
  // With worldPositionStays the world pose is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  Transform& GetChild(std::size_t index) const;
  std::size_t GetSiblingIndex() const;
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;

  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& position);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation);
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale);
  Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }

  Vector3 position() const { return World().position; }
  void SetPosition(const Vector3& position);
  Quaternion rotation() const { return World().rotation; }
  void SetRotation(const Quaternion& rotation);
  Vector3 eulerAngles() const { return EulerAngles(rotation()); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
  // The world scale, the product of the local scales up the tree (exact without skew).
  Vector3 lossyScale() const { return World().lossyScale; }

  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  void SetForward(const Vector3& direction) { SetRotation(LookRotation(direction)); }
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

  Matrix4x4 localToWorldMatrix() const { return World().localToWorld; }
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }

  // Turns by Euler angles in degrees, about the object's own axes or the world's.
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);

 private:
  // GameObject links a new object into the tree; a new transform's world pose is stale already.
  friend class GameObject;

  // The world pose, composed from the parent's and kept until a local set or a re-parenting
  // here or above makes it stale.
  struct WorldPose {
    Matrix4x4 localToWorld{1};
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 lossyScale{1, 1, 1};
  };

  // The owning slot that holds this transform's game object: the scene's roots or the parent's children.
  std::vector<std::unique_ptr<GameObject>>& OwnerList() const;
  const WorldPose& World() const;
  // Makes this world pose and every one below it stale. A stale pose's subtree is stale too, so
  // the walk stops where it meets one.
  void MarkWorldStale();

  // Written only by the Set... functions, so that every change marks the world pose stale.
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  mutable WorldPose world_;
  mutable bool worldStale_ = true;
};

}  // namespace engine
