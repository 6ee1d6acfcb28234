#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/PlayerLoop.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float Top(const Rect& rect) { return rect.y + rect.height; }

}  // namespace

void ScrollRect::Awake() { PlayerLoop::Current().Service<LayoutSystem>().Add(*this); }

float ScrollRect::scrollOffset() const {
  // Both in the viewport's own units: the content's top edge above the viewport's.
  return content->anchoredPosition().y + Top(content->rect()) - Top(viewport->rect());
}

float ScrollRect::maxScroll() const { return std::max(0.0f, content->size.y - viewport->size.y); }

void ScrollRect::SetScrollOffset(float offset) {
  const float clamped = std::clamp(offset, 0.0f, maxScroll());
  const Vector2 position = content->anchoredPosition();
  content->SetAnchoredPosition({position.x, position.y + clamped - scrollOffset()});
}

void ScrollRect::Clamp() {
  if (content && viewport) SetScrollOffset(scrollOffset());
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
  // A finger moving up pulls the content up with it, bringing later rows into view.
  const float scale = viewport->transform().lossyScale().y;
  if (scale != 0) SetScrollOffset(scrollOffset() + eventData.delta.y / scale);
}

void ScrollRect::OnScroll(const PointerEventData& eventData) {
  SetScrollOffset(scrollOffset() - eventData.scrollDelta.y * scrollSensitivity);
}

}  // namespace engine
