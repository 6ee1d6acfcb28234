#pragma once
// What the command line asks of one run of the player.

#include <optional>
#include <string>

namespace host {

struct PlayerOptions {
  bool headless = false;
  std::string dataFolder;    // the persistent data folder
  std::string assetsFolder;  // the packaged-assets folder
  std::optional<long> frameLimit;
  double framesPerSecond = 60;  // 0 runs frames back to back
  bool showHelp = false;
};

}  // namespace host
