/*
 * Turns a finger's position into a value and the value into the fill's size. Presses, drags and
 * SetRange all go through SetValue, which clamps and notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float value) {
  const float clamped = std::clamp(value, minValue_, maxValue_);
  // Dragging on past an end keeps clamping to the same value, so listeners are not called again.
  if (clamped == value_) return;
  value_ = clamped;
  UpdateFill();
  onValueChanged.Invoke(value_);
}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = std::max(minValue, maxValue);
  SetValue(value_);
  // SetValue returns early when the value still fits, yet its fraction may differ: 0.5 fills half
  // of 0 to 1 but a quarter of 0 to 2.
  UpdateFill();
}

float Slider::normalizedValue() const {
  return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0;
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  SetValueAt(eventData.position);
}

void Slider::OnDrag(const PointerEventData& eventData) { SetValueAt(eventData.position); }

void Slider::SetValueAt(const Vector2& screenPoint) {
  const auto* rect = GetComponent<RectTransform>();
  if (!interactable || rect == nullptr) return;
  const auto local = RectTransform::ScreenPointToLocalPointInRectangle(*rect, screenPoint);
  const Rect area = rect->rect();
  if (!local || area.width <= 0) return;
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp((local->x - area.x) / area.width, 0.0f, 1.0f));
}

void Slider::UpdateFill() {
  const auto* rect = GetComponent<RectTransform>();
  if (!fillRect || rect == nullptr) return;
  const Rect area = rect->rect();
  const float width = area.width * normalizedValue();
  fillRect->size.x = width;
  // Puts the fill's left edge at area.x whatever its pivot: area.x -100, width 100 and pivot 0.5
  // give -50.
  fillRect->SetAnchoredPosition({area.x + fillRect->pivot.x * width, fillRect->anchoredPosition().y});
}

}  // namespace engine
