#pragma once
// The build list of scenes, written as code, and loading them. A load replaces every loaded
// scene but the persistent one (where DontDestroyOnLoad puts root objects) and takes effect at the
// end of the frame in which it was asked for.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// A scene of the build list: a name and the code that creates its objects and references.
struct SceneDefinition {
  std::string name;
  std::function<void(Scene&)> build;
};

class SceneManager {
 public:
  static void SetBuildList(std::vector<SceneDefinition> scenes);
  static int sceneCountInBuildSettings();

  // Asks for a load at the end of this frame; an unknown index or name is logged as an error.
  static void LoadScene(int buildIndex);
  static void LoadScene(std::string_view name);
  // Carries out the load asked for, if any, now: the player loop calls it at the end of each
  // frame, and the host once before the first frame.
  static void ApplyPendingLoad();

  static Scene& GetActiveScene();
  // The scene of objects that survive scene loads.
  static Scene& persistentScene();
  // Moves a root object into the persistent scene.
  static void DontDestroyOnLoad(GameObject& root);

  // Calls visit for every object of the loaded scenes (active scene first) until it returns false.
  static void ForEachGameObject(bool includeInactive, const std::function<bool(GameObject&)>& visit);
};

}  // namespace engine
