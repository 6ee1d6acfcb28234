#pragma once
// What the application knows of itself: its version, its folders, and the request to quit.
// The version and folders belong to the current player loop: a new loop starts from the defaults.

#include <string>

namespace engine {

class Application {
 public:
  static const std::string& version();
  static void SetVersion(std::string version);

  // The folder where the application keeps its own files.
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);

  // The read-only folder of files packaged with the application.
  static const std::string& streamingAssetsPath();
  static void SetStreamingAssetsPath(std::string path);

  // Ends the player loop after the current frame.
  static void Quit();
};

}  // namespace engine
