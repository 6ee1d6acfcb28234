#pragma once
// The rectangle of a UI element, beside the object's Transform: its size and its pivot, the point
// of the rectangle that sits at the Transform's position. The element is anchored at its parent's
// pivot, so its anchored position is the Transform's local position in the plane.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

namespace engine {

class Transform;

class RectTransform final : public Component {
 public:
  // Creates a UI element: an active object with a RectTransform, under parent or at the scene root.
  static RectTransform& Create(std::string name, Transform* parent = nullptr);

  Vector2 size{100, 100};
  // (0, 0) is the lower-left corner, (1, 1) the upper-right one.
  Vector2 pivot{0.5f, 0.5f};

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(const Vector2& position);

  // The rectangle in the element's own coordinates, whose origin is the pivot.
  Rect rect() const;

  // The screen point seen straight along the screen's normal onto the rectangle's plane, in the
  // rectangle's own coordinates; none when the plane stands edge-on to the screen. This needs no
  // camera, so it holds for canvases drawn directly over the screen, where world units are pixels.
  static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rectTransform,
                                                                  const Vector2& screenPoint);
  // The pivot-relative point of the rectangle in screen pixels (world units of an overlay canvas).
  Vector2 LocalPointToScreenPoint(const Vector2& localPoint) const;
};

}  // namespace engine
