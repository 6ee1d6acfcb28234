/*
 * Play binds the current clip to transforms and registers with the shared sampler, which then
 * drives Advance until Stop clears playing_.
 */
#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/animation/AnimationSampler.h"
#include "engine/core/PlayerLoop.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> added) { clips_.push_back(std::move(added)); }

bool Animation::Play() {
  if (!clip) return false;
  playing_ = clip;
  targets_ = clip->Bind(transform());
  time_ = 0;
  sampled_ = false;
  PlayerLoop::Current().Service<AnimationSampler>().Add(*this);
  return true;
}

void Animation::Stop() {
  playing_.reset();
  targets_.clear();
}

void Animation::OnEnable() {
  if (playAutomatically) Play();
}

void Animation::Advance(float deltaTime) {
  if (sampled_) time_ += deltaTime;
  sampled_ = true;
  const float length = playing_->length;
  // time_ keeps growing and is wrapped here: at length 2, a time_ of 5 samples at 1. A zero length
  // would make fmod return NaN.
  playing_->Sample(targets_, length > 0 ? std::fmod(time_, length) : 0.0f);
}

}  // namespace engine
