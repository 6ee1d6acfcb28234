#pragma once
// The phone's controller screen of the viewer scene: the file list with its row template, the
// version label, the refresh and picker buttons, the Yes/No dialog manager with its template, the
// phone's loading dialog and the glasses' one (both hidden), and the event system for touches.

#include "app/CustomController/CustomController.h"

namespace scenes {

// The phone screen is 1080 x 1920 pixels; the buttons are named after what they do, so that a
// headless driver finds them.
inline constexpr float phoneWidth = 1080;
inline constexpr float phoneHeight = 1920;
inline constexpr const char* refreshButtonName = "RefreshButton";
inline constexpr const char* openFolderButtonName = "OpenFolderButton";
inline constexpr const char* localFilePathButtonName = "LocalFilePathButton";
inline constexpr const char* yesButtonName = "YesButton";
inline constexpr const char* noButtonName = "NoButton";

// Creates the screen in the scene being built; the sample manager reference is left to the caller.
app::CustomController& BuildControllerScreen();

}  // namespace scenes
