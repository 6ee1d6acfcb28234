#pragma once
// Brings an element inside a scroll view into sight as a finger would: drags over the view's
// viewport, a stretch at a time, until the element lies within the viewport or the list can move
// no further.

namespace engine {
class EventSystem;
class RectTransform;
}  // namespace engine

namespace host {

class ScrollGesture {
 public:
  static void BringIntoView(engine::EventSystem& events, const engine::RectTransform& element);
};

}  // namespace host
