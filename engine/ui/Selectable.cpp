#include "engine/ui/Selectable.h"

namespace engine {

Color Selectable::tintColor() const {
  const Color& state = !interactable ? colors.disabledColor
                       : isPressed_  ? colors.pressedColor
                       : isSelected_ ? colors.selectedColor
                                     : colors.normalColor;
  return state * colors.colorMultiplier;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (interactable) isPressed_ = true;
}

void Selectable::OnPointerUp(const PointerEventData&) { isPressed_ = false; }

void Selectable::OnDisable() {
  isPressed_ = false;
  isSelected_ = false;
}

}  // namespace engine
