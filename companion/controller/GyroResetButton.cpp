/*
 * While the button is held, a coroutine resets the gathered GyroToRotation components once per
 * frame; the handlers steer it only through repeatReset.
 */
#include "companion/controller/GyroResetButton.h"

#include "engine/core/Find.h"
#include "engine/tasks/FrameAwaiters.h"

namespace companion {

void GyroResetButton::Awake() {
  Button::Awake();
  for (GyroToRotation* gyroToRotation : engine::FindObjectsOfType<GyroToRotation>()) {
    gyroToRotations.emplace_back(gyroToRotation);
  }
}

void GyroResetButton::OnPointerDown(const engine::PointerEventData& eventData) {
  Button::OnPointerDown(eventData);
  // Set before the coroutine starts, since its loop tests the flag before the first reset.
  repeatReset = true;
  GyroResetRepeat().Forget();
}

void GyroResetButton::OnPointerUp(const engine::PointerEventData& eventData) {
  Button::OnPointerUp(eventData);
  repeatReset = false;
}

engine::Task<void> GyroResetButton::GyroResetRepeat() {
  // Like any routine of a component, it ends when its object is destroyed or switched off.
  const engine::Ref<GyroResetButton> self(this);
  // Rechecked after every wait; self comes first because the object may be gone by then.
  while (self && self->gameObject().activeInHierarchy() && self->repeatReset) {
    for (const auto& gyroToRotation : gyroToRotations) gyroToRotation->ResetGyro();
    co_await engine::EndOfFrame();
  }
}

}  // namespace companion
