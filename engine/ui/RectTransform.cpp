/*
 * Converts between a rectangle's pivot-based coordinates, its Transform and screen pixels. Size
 * and pivot are held here, while position is read from and written to the Transform.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
  return GameObject::Create(std::move(name), parent).AddComponent<RectTransform>();
}

Vector2 RectTransform::anchoredPosition() const {
  const Vector3& local = transform().localPosition();
  return {local.x, local.y};
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
  // z is carried over, so a move within the plane keeps the element's depth.
  transform().SetLocalPosition({position.x, position.y, transform().localPosition().z});
}

// A size of 100 by 100 with pivot (0.5, 0.5) gives edges from -50 to 50.
Rect RectTransform::rect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

std::optional<Vector2> RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rectTransform,
                                                                        const Vector2& screenPoint) {
  const Transform& transform = rectTransform.transform();
  const Vector3 normal = transform.forward();
  const Vector3 direction{0, 0, 1};
  const float facing = glm::dot(direction, normal);
  // facing divides below; near zero the ray runs along the plane and has no single meeting point.
  if (std::abs(facing) < 1e-6f) return std::nullopt;
  const Vector3 origin{screenPoint.x, screenPoint.y, 0};
  const float distance = glm::dot(transform.position() - origin, normal) / facing;
  const Vector3 local = transform.InverseTransformPoint(origin + direction * distance);
  return Vector2{local.x, local.y};
}

Vector2 RectTransform::LocalPointToScreenPoint(const Vector2& localPoint) const {
  const Vector3 world = transform().TransformPoint({localPoint.x, localPoint.y, 0});
  return {world.x, world.y};
}

}  // namespace engine
