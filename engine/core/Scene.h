#pragma once
// One loaded scene: its name, its place in the build list and the root objects it owns.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // The index in the build list; -1 for the start-up scene and the persistent one.
  int buildIndex() const { return buildIndex_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  std::size_t rootCount() const { return roots_.size(); }
  // The root at that index, for walks that must not copy the list every frame.
  GameObject& GetRoot(std::size_t index) const { return *roots_.at(index); }

 private:
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
