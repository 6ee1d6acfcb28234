#include "host/ScrollGesture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace host {
namespace {

// The nearest scroll view above the element that has its viewport and content.
engine::ScrollRect* EnclosingScrollRect(const engine::RectTransform& element) {
  for (engine::Transform* at = element.transform().parent(); at != nullptr; at = at->parent()) {
    auto* scroll = at->GetComponent<engine::ScrollRect>();
    if (scroll != nullptr && scroll->isActiveAndEnabled() && scroll->viewport && scroll->content) return scroll;
  }
  return nullptr;
}

// The screen heights of a rectangle's bottom and top edges.
std::pair<float, float> VerticalExtent(const engine::RectTransform& rect) {
  const engine::Rect area = rect.rect();
  return {rect.LocalPointToScreenPoint({0, area.y}).y, rect.LocalPointToScreenPoint({0, area.y + area.height}).y};
}

// How far a finger must move up (down when negative) to bring the element's edges into the viewport.
float DistanceToView(const engine::RectTransform& element, const engine::RectTransform& viewport) {
  const auto [bottom, top] = VerticalExtent(element);
  const auto [viewBottom, viewTop] = VerticalExtent(viewport);
  if (top > viewTop) return -(top - viewTop);
  if (bottom < viewBottom) return viewBottom - bottom;
  return 0;
}

}  // namespace

void ScrollGesture::BringIntoView(engine::EventSystem& events, const engine::RectTransform& element) {
  engine::ScrollRect* scroll = EnclosingScrollRect(element);
  if (scroll == nullptr) return;
  const engine::RectTransform& viewport = *scroll->viewport;
  const engine::Vector2 start = viewport.LocalPointToScreenPoint(viewport.rect().center());
  // Each stroke stays within the viewport, as a finger on the list does.
  const float longestStroke = std::max(events.dragThreshold * 2, std::abs(VerticalExtent(viewport).second - start.y) * 0.8f);
  for (float distance = DistanceToView(element, viewport); std::abs(distance) >= 0.5f;) {
    const float stroke = std::clamp(distance, -longestStroke, longestStroke);
    const float before = scroll->scrollOffset();
    // The first move passes the drag threshold; the second ends the stroke where it should.
    events.PointerDown(0, start);
    events.PointerMove(0, start + engine::Vector2(0, std::copysign(events.dragThreshold, stroke)));
    events.PointerMove(0, start + engine::Vector2(0, stroke));
    events.PointerUp(0, start + engine::Vector2(0, stroke));
    if (scroll->scrollOffset() == before) return;  // the list is at its end
    distance = DistanceToView(element, viewport);
  }
}

}  // namespace host
