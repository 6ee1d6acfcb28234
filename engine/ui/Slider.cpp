#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float value) {
  const float clamped = std::clamp(value, minValue_, maxValue_);
  if (clamped == value_) return;
  value_ = clamped;
  onValueChanged.Invoke(value_);
}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = std::max(minValue, maxValue);
  SetValue(value_);
}

}  // namespace engine
