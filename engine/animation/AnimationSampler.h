#pragma once
// The player loop's animation system: moves every playing Animation on by the frame's scaled time
// and samples it, at the animation stage. Made on the first play.

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Animation;
class PlayerLoop;

class AnimationSampler {
 public:
  explicit AnimationSampler(PlayerLoop& loop);

  // Samples the animation each frame while it plays; adding it twice samples it once.
  void Add(Animation& animation);

 private:
  void SampleAll();

  std::vector<Ref<Animation>> playing_;
};

}  // namespace engine
