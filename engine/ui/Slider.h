#pragma once
// A value within a range; every change raises its value-changed list with the new value.

#include "engine/events/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider final : public Selectable {
 public:
  EventList<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to the range.
  void SetValue(float value);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // A new range clamps the value into it; a maximum below the minimum is raised to it.
  void SetRange(float minValue, float maxValue);

 private:
  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
};

}  // namespace engine
