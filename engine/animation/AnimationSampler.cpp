/*
 * Holds the animations being played and advances them in one pass per frame; Add only lists them,
 * and the pass itself removes those that have ended.
 */
#include "engine/animation/AnimationSampler.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSampler::AnimationSampler(PlayerLoop& loop) {
  // The system captures this, so the sampler must stay at its address while the loop can run it.
  loop.AddSystem(SystemStage::Animation, [this] { SampleAll(); });
}

void AnimationSampler::Add(Animation& animation) {
  const Ref<Animation> added(animation);
  if (std::find(playing_.begin(), playing_.end(), added) == playing_.end()) playing_.push_back(added);
}

void AnimationSampler::SampleAll() {
  // Must come before the loop, since Advance dereferences the played clip. Disabled animations
  // stay listed and resume where they paused.
  std::erase_if(playing_, [](const Ref<Animation>& animation) { return !animation || !animation->isPlaying(); });
  const float deltaTime = Time::deltaTime();
  for (const auto& animation : playing_) {
    if (animation->isActiveAndEnabled()) animation->Advance(deltaTime);
  }
}

}  // namespace engine
