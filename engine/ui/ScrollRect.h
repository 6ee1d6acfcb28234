#pragma once
// A vertical scroll view: a viewport that shows part of a taller content. A finger's drag or a
// mouse wheel moves the content, which stays clamped so that it never leaves a gap at either end
// (content shorter than the viewport stays at the top). The content is a child of the viewport
// with its pivot at its top edge; a RectMask2D on the viewport clips it. A drag that scrolls makes
// no click, as the event system tells drags from taps.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IScrollHandler.h"

namespace engine {

class RectTransform;

class ScrollRect final : public Behaviour, public IDragHandler, public IScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  // Canvas units the content moves for one notch of a mouse wheel.
  float scrollSensitivity = 1;

  // How far the content is scrolled: 0 at its top, maxScroll() at its end.
  float scrollOffset() const;
  float maxScroll() const;
  // Moves the content to that offset, clamped to [0, maxScroll()].
  void SetScrollOffset(float offset);
  // Keeps the offset within its range after the content or the viewport changed size; the layout
  // system calls it every frame after the layout groups. Without content or viewport it does nothing.
  void Clamp();

  void OnDrag(const PointerEventData& eventData) override;
  void OnScroll(const PointerEventData& eventData) override;

 protected:
  void Awake() override;
};

}  // namespace engine
