/*
 * Turns raw pointer input into calls on the handler components of UI objects. A raycast finds the
 * topmost graphic under the pointer, and the search for a handler climbs from there through its
 * ancestors. A press stores its press, click and drag targets under the pointer id; later moves
 * and the release work on that record, not on a new search for targets. Hover is tracked apart
 * from presses, so it also works for pointers that are not down. Handlers are arbitrary code that
 * may change the scene or send further events, which is why targets are held as Refs.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

bool IsActive(Component& component) {
  // A Behaviour can be switched off by itself; other components follow only their object.
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) return behaviour->isActiveAndEnabled();
  return component.gameObject().activeInHierarchy();
}

template <class Handler>
bool Handles(GameObject& object) {
  return std::any_of(object.components().begin(), object.components().end(), [](const auto& component) {
    return dynamic_cast<Handler*>(component.get()) != nullptr && IsActive(*component);
  });
}

GameObject* Parent(const GameObject& object) {
  Transform* parent = object.transform().parent();
  return parent != nullptr ? &parent->gameObject() : nullptr;
}

// The object itself or its nearest ancestor with an active handler of that kind.
template <class Handler>
GameObject* FindHandler(GameObject* object) {
  // A null object, as after a raycast that hit nothing, skips the loop and yields null.
  for (; object != nullptr; object = Parent(*object)) {
    if (Handles<Handler>(*object)) return object;
  }
  return nullptr;
}

// Calls every active handler of that kind on the object, each guarded.
template <class Handler, class Call>
void Execute(const Ref<GameObject>& target, Call call) {
  if (!target) return;
  // Collected first, because a handler may add or remove components while the calls go on. Each
  // one is checked again just before its call, since an earlier handler may have destroyed or
  // disabled it.
  std::vector<Ref<Component>> handlers;
  for (const auto& component : target->components()) {
    if (dynamic_cast<Handler*>(component.get()) != nullptr) handlers.emplace_back(component.get());
  }
  for (const auto& handler : handlers) {
    if (!handler || !IsActive(*handler)) continue;
    Guarded([&] { call(*dynamic_cast<Handler*>(handler.TryGet())); });
  }
}

// A nested canvas is covered by the search through its root's children, so Raycast must not visit
// it again as a root. Any ancestor canvas counts, even a disabled one.
bool HasParentCanvas(const Canvas& canvas) {
  for (GameObject* up = Parent(canvas.gameObject()); up != nullptr; up = Parent(*up)) {
    if (up->GetComponent<Canvas>() != nullptr) return true;
  }
  return false;
}

// A press selects an interactable selectable widget; anything else deselects.
GameObject* SelectableOrNull(GameObject* object) {
  auto* selectable = object != nullptr ? object->GetComponent<Selectable>() : nullptr;
  return selectable != nullptr && selectable->interactable ? object : nullptr;
}

}  // namespace

GameObject* EventSystem::Raycast(const Vector2& position) const {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
    if (canvas->isActiveAndEnabled() && canvas->renderMode == RenderMode::ScreenSpaceOverlay && !HasParentCanvas(*canvas)) {
      canvases.push_back(canvas);
    }
  }
  // Stable, so canvases of equal order keep the order they were found in. With orders 0, 5, 0 the
  // two zeros are visited first and the 5 last, so a hit on the 5 replaces theirs.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  // Later in drawing order lies on top: the last hit wins.
  GameObject* topmost = nullptr;
  for (Canvas* canvas : canvases) {
    for (Graphic* graphic : canvas->gameObject().GetComponentsInChildren<Graphic>()) {
      const RectTransform* rect = graphic->rectTransform();
      if (!graphic->raycastTarget || !graphic->isActiveAndEnabled() || rect == nullptr) continue;
      const auto local = RectTransform::ScreenPointToLocalPointInRectangle(*rect, position);
      // The rectangle test uses the local point, the mask test the screen position. A graphic that
      // a mask hides at that point is passed over, and what lies beneath can be hit.
      if (local && rect->rect().Contains(*local) && RectMask2D::IsVisibleAt(graphic->gameObject(), position)) {
        topmost = &graphic->gameObject();
      }
    }
  }
  return topmost;
}

void EventSystem::PointerDown(int pointerId, const Vector2& position) {
  if (!isActiveAndEnabled()) return;
  // A finger that went down again without being lifted ends its earlier touch first.
  if (auto earlier = pointers_.find(pointerId); earlier != pointers_.end()) PointerUp(pointerId, earlier->second.data.position);
  Pointer& pointer = pointers_[pointerId];
  pointer.data = {pointerId, position, position, {0, 0}};
  GameObject* hit = Raycast(position);
  // The three targets may be different objects. For a button inside a draggable list, press and
  // click can find the button while drag climbs on to the list.
  pointer.press = FindHandler<IPointerDownHandler>(hit);
  pointer.click = FindHandler<IPointerClickHandler>(hit);
  pointer.drag = FindHandler<IDragHandler>(hit);
  Select(SelectableOrNull(pointer.press ? pointer.press.TryGet() : pointer.click.TryGet()));
  // Copied because the hover handlers called next may change pointers_, and the press handlers
  // still need these values.
  const PointerEventData data = pointer.data;
  const Ref<GameObject> press = pointer.press;
  UpdateHover(pointerId, position);
  Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void EventSystem::PointerMove(int pointerId, const Vector2& position) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  Pointer& pointer = it->second;
  // Must come before the position is overwritten: a move from (10, 10) to (13, 14) gives a delta
  // of (3, 4).
  pointer.data.delta = position - pointer.data.position;
  pointer.data.position = position;
  const PointerEventData data = pointer.data;
  const Ref<GameObject> drag = pointer.drag;
  UpdateHover(pointerId, position);
  if (!pointer.dragging) {
    // Measured from the press position, so many small moves add up. With a threshold of 10, a
    // pointer 5 away does not drag yet, while one exactly 10 away does.
    if (!drag || glm::length(position - pointer.data.pressPosition) < dragThreshold) return;
    pointer.dragging = true;
    // When another object takes over the drag, the pressed one is released now, and clearing press
    // keeps PointerUp from releasing it a second time. An object that is both keeps its press
    // until the pointer lifts.
    if (pointer.press && pointer.press != drag) {
      const Ref<GameObject> released = std::exchange(pointer.press, nullptr);
      Execute<IPointerUpHandler>(released, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    }
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
  }
  // The move that starts a drag arrives here too, so OnBeginDrag is followed at once by a first
  // OnDrag.
  Execute<IDragHandler>(drag, [&](IDragHandler& handler) { handler.OnDrag(data); });
}

void EventSystem::PointerUp(int pointerId, const Vector2& position) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  // Taken out of the map before any handler runs, so a handler that sends events for this id finds
  // the pointer already up.
  Pointer pointer = std::move(it->second);
  pointers_.erase(it);
  pointer.data.delta = position - pointer.data.position;
  pointer.data.position = position;
  const PointerEventData data = pointer.data;
  Execute<IPointerUpHandler>(pointer.press, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
  // A click needs a release over the same click target, not the same graphic: pressing a button's
  // label and releasing on its icon both lead up to the button. A drag rules the click out. The
  // raycast runs after the OnPointerUp handlers, so it sees any changes they made.
  if (!pointer.dragging && pointer.click && FindHandler<IPointerClickHandler>(Raycast(position)) == pointer.click.TryGet()) {
    Execute<IPointerClickHandler>(pointer.click, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
  }
  if (pointer.dragging) {
    Execute<IEndDragHandler>(pointer.drag, [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
  }
}

void EventSystem::PointerHover(int pointerId, const Vector2& position) {
  // A pointer that is down takes the full move path, dragging included; otherwise only its hover
  // target changes.
  if (pointers_.contains(pointerId)) {
    PointerMove(pointerId, position);
  } else if (isActiveAndEnabled()) {
    UpdateHover(pointerId, position);
  }
}

void EventSystem::PointerLeave(int pointerId) {
  auto it = hovered_.find(pointerId);
  if (it == hovered_.end()) return;
  const Ref<GameObject> left = it->second;
  // Erased before the handlers run, so a nested leave for the same id finds nothing and sends no
  // second exit.
  hovered_.erase(it);
  PointerEventData data;
  data.pointerId = pointerId;
  Execute<IPointerExitHandler>(left, [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
}

void EventSystem::Scroll(int pointerId, const Vector2& position, const Vector2& scrollDelta) {
  if (!isActiveAndEnabled()) return;
  PointerEventData data;
  data.pointerId = pointerId;
  data.position = data.pressPosition = position;
  data.scrollDelta = scrollDelta;
  const Ref<GameObject> target = FindHandler<IScrollHandler>(Raycast(position));
  Execute<IScrollHandler>(target, [&](IScrollHandler& handler) { handler.OnScroll(data); });
}

void EventSystem::UpdateHover(int pointerId, const Vector2& position) {
  const Ref<GameObject> over = FindHandler<IPointerEnterHandler>(Raycast(position));
  Ref<GameObject>& hovered = hovered_[pointerId];
  // Moving between graphics that lead up to the same enter handler raises no events.
  if (hovered == over) return;
  // The new target is stored before the handlers run, so a nested update compares against it. The
  // old one hears its exit before the new one hears its enter.
  const Ref<GameObject> left = std::exchange(hovered, over);
  PointerEventData data;
  data.pointerId = pointerId;
  data.position = data.pressPosition = position;
  Execute<IPointerExitHandler>(left, [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
  Execute<IPointerEnterHandler>(over, [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
}

void EventSystem::OnDisable() {
  // Forgets touches and hovers without sending up, end-drag or exit events. Later moves and
  // releases of a forgotten touch are ignored until its next press; the selection stays.
  pointers_.clear();
  hovered_.clear();
}

void EventSystem::Select(GameObject* object) {
  if (selected_.TryGet() == object) return;
  // The previous object may have been destroyed since, in which case there is no flag left to
  // clear.
  if (auto* previous = selected_ ? selected_->GetComponent<Selectable>() : nullptr) previous->isSelected_ = false;
  selected_ = object;
  if (auto* next = object != nullptr ? object->GetComponent<Selectable>() : nullptr) next->isSelected_ = true;
}

}  // namespace engine
