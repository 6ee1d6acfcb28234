/*
 * Scales a pointer position by half the size of the touchpad's rectangle and forwards it, with the
 * phase chosen by the pointer callback, to the companion device.
 */
#include "companion/controller/TouchpadDragHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace companion {

void TouchpadDragHandler::Send(std::int32_t phase, const engine::PointerEventData& eventData) {
  inputDevice->SendTouchpadEvent(phase, NormalizedPosition(eventData.position));
}

engine::Vector2 TouchpadDragHandler::NormalizedPosition(const engine::Vector2& eventPosition) const {
  const engine::Ref<engine::RectTransform> rectTransform = GetComponent<engine::RectTransform>();
  const engine::Rect rect = rectTransform->rect();
  const auto local = engine::RectTransform::ScreenPointToLocalPointInRectangle(*rectTransform, eventPosition);
  if (!local) return {0, 0};
  // In a rectangle 400 wide, a local x of 100 gives 100 / 200 = 0.5.
  return {local->x / (rect.width * 0.5f), local->y / (rect.height * 0.5f)};
}

}  // namespace companion
