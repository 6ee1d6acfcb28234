/*
 * Both handlers run the base Button's handling first, then pass inputDevice phase 1 on press or 0
 * on release.
 */
#include "companion/controller/CanvasControllerButtonMenu.h"

namespace companion {

void CanvasControllerButtonMenu::OnPointerDown(const engine::PointerEventData& eventData) {
  Button::OnPointerDown(eventData);
  inputDevice->SendMenuButtonEvent(1);
}

void CanvasControllerButtonMenu::OnPointerUp(const engine::PointerEventData& eventData) {
  Button::OnPointerUp(eventData);
  inputDevice->SendMenuButtonEvent(0);
}

}  // namespace companion
