#pragma once
// What the command line asks of one run of the player.

#include <optional>
#include <string>

#include "engine/input/KeyScript.h"

namespace host {

struct PlayerOptions {
  bool headless = false;  // no windows: the phone window opens only without it
  std::string dataFolder;    // the persistent data folder
  std::string assetsFolder;  // the packaged-assets folder
  std::optional<long> frameLimit;
  double framesPerSecond = 60;  // 0 runs frames back to back
  bool showHelp = false;
  int firstScene = 0;                    // the build index of the scene to start in
  std::optional<engine::KeyScript> keys;  // arrow-key presses fed to the keyboard
  // The headless driver's script, run once start-up has built the file list.
  bool listRows = false;                  // print the rows
  std::optional<std::string> tapRow;      // tap the first row with this file name
  bool pick = false;                      // press the button that opens the file picker...
  std::optional<std::string> pickedPath;  // ...and answer it with this path, or with none
  std::optional<bool> answerYes;          // press Yes or No of the open dialog
  bool untilLoaded = false;               // end the run when the first model load has ended
  std::optional<std::string> reportFile;  // where to write the JSON summary at the end of the run
  std::optional<std::string> phoneScreenshot;  // where to write the phone window's last frame as PNG
  std::optional<std::string> glassesScreenshot;  // where to write the glasses window's last frame as PNG
};

}  // namespace host
