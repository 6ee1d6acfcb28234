#pragma once
// The viewer scene's touch-sensor input: the trigger with its gestures bound to the viewer's
// operations, and the glasses' loading-dialog panel kept in front of the camera.

#include "app/CustomController/CustomController.h"
#include "app/Manager/ModelManager.h"
#include "engine/core/Ref.h"

namespace scenes {

inline constexpr const char* touchSensorName = "TouchSensor";

// Creates them in the scene being built.
void BuildViewerTouchInput(const engine::Ref<app::CustomController>& controller,
                           const engine::Ref<app::ModelManager>& modelManager);

}  // namespace scenes
