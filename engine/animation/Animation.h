#pragma once
// Plays keyframe clips on its object and the objects below it: a list of clips, a current clip,
// and the play of that clip, looping, sampled once a frame at the animation stage while the
// component is enabled on an active object. With playAutomatically the current clip starts each
// time the component becomes enabled and active.

#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animation final : public Behaviour {
 public:
  // Appends a clip to the list.
  void AddClip(std::shared_ptr<const AnimationClip> added);
  // The clips in the order added.
  const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return clips_; }

  // Plays the current clip from its start; false, and nothing plays, without a current clip.
  bool Play();
  // Stops all playing; the pose stays where the last sample left it.
  void Stop();
  bool isPlaying() const { return playing_ != nullptr; }

  std::shared_ptr<const AnimationClip> clip;  // the current clip
  bool playAutomatically = true;

 protected:
  void OnEnable() override;

 private:
  friend class AnimationSampler;
  // Moves the play on by deltaTime and samples it; the first sample after Play is at the start.
  void Advance(float deltaTime);

  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  std::shared_ptr<const AnimationClip> playing_;
  std::vector<Ref<Transform>> targets_;
  float time_ = 0;
  bool sampled_ = false;
};

}  // namespace engine
