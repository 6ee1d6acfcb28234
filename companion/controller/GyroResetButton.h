#pragma once
// A button on the phone screen that realigns every controller model with the camera while it is
// held: at the press, and at the end of every frame until the release.

#include <vector>

#include "companion/controller/GyroToRotation.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"

namespace companion {

class GyroResetButton : public engine::Button {
 public:
  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void OnPointerUp(const engine::PointerEventData& eventData) override;

 protected:
  // Takes the models of the loaded scenes once; one made later is not realigned.
  void Awake() override;

 private:
  // Realigns once per frame, at the end of the frame, while the button is held.
  engine::Task<void> GyroResetRepeat();

  std::vector<engine::Ref<GyroToRotation>> gyroToRotations;
  bool repeatReset = false;
};

}  // namespace companion
