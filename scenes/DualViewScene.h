#pragma once
// The dual-view sample, written as code: the phone screen as a companion controller (touchpad,
// Menu button, gyroscope reset, quit) with the sample cube's controls and the scene switch, and
// in the glasses the controller model turned by the gyroscope and the sample cube.

#include "engine/core/Scene.h"

namespace scenes {

// The buttons are named after what they do, so that a headless driver finds them.
inline constexpr const char* dualViewSceneName = "DualView";
inline constexpr const char* menuButtonName = "MenuButton";
inline constexpr const char* gyroResetButtonName = "GyroResetButton";
inline constexpr const char* placeCubeButtonName = "PlaceCubeButton";
inline constexpr const char* viewerSceneButtonName = "ViewerSceneButton";
inline constexpr const char* quitButtonName = "QuitButton";

void BuildDualViewScene(engine::Scene& scene);

}  // namespace scenes
