/*
 * Pointer notifications only set flags; the colour is worked out from them when asked for.
 * fadedTintColor compares that target with the last one and starts a fade when they differ.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {

Color Lerp(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace

Color Selectable::tintColor() const {
  // The first match wins: a widget both pressed and hovered shows pressedColor, and one not
  // interactable shows disabledColor whatever else holds.
  const Color& state = !interactable    ? colors.disabledColor
                       : isPressed_       ? colors.pressedColor
                       : isSelected_      ? colors.selectedColor
                       : isPointerInside_ ? colors.highlightedColor
                                          : colors.normalColor;
  return state * colors.colorMultiplier;
}

Color Selectable::fadedTintColor() const {
  const Color target = tintColor();
  const float now = Time::unscaledTime();
  if (!fadeStarted_) {
    // The first look shows the state as it is: nothing fades in when a widget appears.
    fadeStarted_ = true;
    fadeFrom_ = fadeTo_ = target;
    fadeStart_ = now;
  } else if (target != fadeTo_) {
    // Taken before fadeTo_ and fadeStart_ change, since FadeAt reads both; a fade interrupted
    // halfway continues from its halfway colour without a jump.
    fadeFrom_ = FadeAt(now);
    fadeTo_ = target;
    fadeStart_ = now;
  }
  return FadeAt(now);
}

Color Selectable::FadeAt(float time) const {
  if (colors.fadeDuration <= 0) return fadeTo_;
  return Lerp(fadeFrom_, fadeTo_, std::clamp((time - fadeStart_) / colors.fadeDuration, 0.0f, 1.0f));
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (interactable) isPressed_ = true;
}

// Cleared without checking interactable, so a widget made non-interactable during a press does not
// stay pressed.
void Selectable::OnPointerUp(const PointerEventData&) { isPressed_ = false; }

void Selectable::OnPointerEnter(const PointerEventData&) { isPointerInside_ = true; }

void Selectable::OnPointerExit(const PointerEventData&) { isPointerInside_ = false; }

void Selectable::OnDisable() {
  isPressed_ = false;
  isSelected_ = false;
  isPointerInside_ = false;
}

}  // namespace engine
