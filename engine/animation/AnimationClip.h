#pragma once
// Keyframes of node poses over time. Each channel animates one node, found by its path of names
// below the animated root ("Body/Arm"; empty for the root itself); between keys, positions and
// scales move linearly and rotations along the shorter arc.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class Transform;

class AnimationClip {
 public:
  template <class T>
  struct Key {
    float time;  // seconds from the clip's start
    T value;
  };
  struct Channel {
    std::string path;
    std::vector<Key<Vector3>> positions;     // by time; none leaves the position alone
    std::vector<Key<Quaternion>> rotations;  // by time; none leaves the rotation alone
    std::vector<Key<Vector3>> scales;        // by time; none leaves the scale alone
  };

  // The transform of each channel below root, in channel order; absent where no node has the path.
  std::vector<Ref<Transform>> Bind(Transform& root) const;
  // Writes the local poses at time onto the bound transforms; absent ones are skipped.
  void Sample(const std::vector<Ref<Transform>>& targets, float time) const;

  std::string name;
  float length = 0;  // seconds
  std::vector<Channel> channels;
};

}  // namespace engine
