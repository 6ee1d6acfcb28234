#pragma once
// The viewer scene's model stage: the XR rig with the main camera, the model root, the template of
// the models' bounds visuals, the model manager wired to the controller screen, the contents of the
// two loading dialogs with their cancel buttons, and the phone's model controls.

#include "app/CustomController/CustomController.h"
#include "app/Manager/ModelManager.h"

namespace scenes {

// The names of the phone's model controls, so that a headless driver finds them.
inline constexpr const char* resetPositionButtonName = "ResetPositionButton";
inline constexpr const char* animationToggleName = "AnimationToggle";
inline constexpr const char* nextAnimationButtonName = "NextAnimationButton";

// Creates the stage in the scene being built, beside the controller screen whose two loading
// dialog objects it fills.
app::ModelManager& BuildModelStage(app::CustomController& controller);

}  // namespace scenes
