#pragma once
// The Menu button of the phone screen: held down, it holds the companion device's Menu button.

#include "companion/controller/CanvasControllerCompanion.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace companion {

class CanvasControllerButtonMenu : public engine::Button {
 public:
  // Scene value.
  engine::Ref<CanvasControllerCompanion> inputDevice;

  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void OnPointerUp(const engine::PointerEventData& eventData) override;
};

}  // namespace companion
