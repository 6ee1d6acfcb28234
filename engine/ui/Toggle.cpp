/*
 * Flips its state on a click; the mark is updated before listeners run, and setting the current
 * value does nothing.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
  if (isOn_ == value) return;
  isOn_ = value;
  UpdateMark();
  onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (interactable && isActiveAndEnabled()) SetIsOn(!isOn_);
}

void Toggle::UpdateMark() {
  if (graphic) graphic->SetEnabled(isOn_);
}

}  // namespace engine
