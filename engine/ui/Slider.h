#pragma once
// A value within a range, shown as a fill from the left edge; every change raises its
// value-changed list with the new value. A finger that presses or drags an interactable slider
// sets the value under it.

#include "engine/core/Ref.h"
#include "engine/events/EventList.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider final : public Selectable, public IDragHandler {
 public:
  EventList<float> onValueChanged;
  // A child of the slider that the slider sizes to the value: the full width at the maximum.
  Ref<RectTransform> fillRect;

  float value() const { return value_; }
  // Clamped to the range.
  void SetValue(float value);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // A new range clamps the value into it; a maximum below the minimum is raised to it.
  void SetRange(float minValue, float maxValue);
  // The value as a fraction of the range, 0 for an empty range.
  float normalizedValue() const;

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;

 protected:
  void OnEnable() override { UpdateFill(); }

 private:
  void SetValueAt(const Vector2& screenPoint);
  void UpdateFill();

  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
};

}  // namespace engine
