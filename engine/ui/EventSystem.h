#pragma once
// Delivers touches to the UI the way a touch screen does. Each finger (pointer id) lands on the
// topmost graphic under it on the canvases drawn over the screen; the nearest object from there up
// its parents that handles a notification receives it:
//   down   pointer down at once;
//   move   begin drag once the finger has moved dragThreshold pixels, then drag on every move;
//   up     pointer up to the object that took the down, a click when the finger is lifted over
//          the object that would have taken it at the down and no drag began, then end drag.
// A drag taken by another object than the one pressed (a list scrolled by a finger that went down
// on one of its rows) releases the press when it begins. A pointer over an object enters it and
// exits it when it moves off, or when it leaves the screen; a mouse hovers without touching, and
// its wheel scrolls what lies under it.
// Screen points are pixels from the lower-left corner, which are the world units of an overlay
// canvas. Every handler call is guarded, so one failing widget does not stop the others.

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;

class EventSystem final : public Behaviour {
 public:
  float dragThreshold = 10;

  void PointerDown(int pointerId, const Vector2& position);
  void PointerMove(int pointerId, const Vector2& position);
  void PointerUp(int pointerId, const Vector2& position);
  // A pointer that moves without touching, as a mouse with no button held; a pointer that is down moves.
  void PointerHover(int pointerId, const Vector2& position);
  // The pointer has left the screen (a finger lifted, a mouse out of the window).
  void PointerLeave(int pointerId);
  // A wheel turned by scrollDelta notches with the pointer at position.
  void Scroll(int pointerId, const Vector2& position, const Vector2& scrollDelta);

  // The object selected by the last press of a selectable widget, or absent.
  const Ref<GameObject>& currentSelectedGameObject() const { return selected_; }

  // The topmost graphic's object under a screen point, or nullptr. Masks clip what lies under them.
  GameObject* Raycast(const Vector2& position) const;

 protected:
  // Fingers on the screen are forgotten when the system is switched off.
  void OnDisable() override;

 private:
  struct Pointer {
    PointerEventData data;
    Ref<GameObject> press;  // took the down; gets the up
    Ref<GameObject> click;  // gets the click when the finger is lifted over it
    Ref<GameObject> drag;   // gets begin, drag and end
    bool dragging = false;
  };

  void Select(GameObject* object);
  // Exits the object the pointer was over and enters the one under position, when they differ.
  void UpdateHover(int pointerId, const Vector2& position);

  std::map<int, Pointer> pointers_;
  std::map<int, Ref<GameObject>> hovered_;
  Ref<GameObject> selected_;
};

}  // namespace engine
