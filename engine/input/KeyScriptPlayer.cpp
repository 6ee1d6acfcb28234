/*
 * Flattens a script into time-sorted steps and queues those due from the input system's
 * onBeforeUpdate, so they are applied in that same update. The input system must outlive the
 * player, whose destructor unsubscribes.
 */
#include "engine/input/KeyScriptPlayer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"

namespace engine {

KeyScriptPlayer::KeyScriptPlayer(InputSystem& input, const KeyScript& script)
    : input_(input), handler_([this] { Feed(); }) {
  for (const auto& press : script.presses()) {
    // A tap becomes one step that asks for a release in the next update; a hold becomes two timed
    // steps.
    steps_.push_back({press.pressTime, press.key, true, !press.releaseTime});
    if (press.releaseTime) steps_.push_back({*press.releaseTime, press.key, false, false});
  }
  std::stable_sort(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) { return a.time < b.time; });
  input_.onBeforeUpdate += handler_;
}

KeyScriptPlayer::~KeyScriptPlayer() { input_.onBeforeUpdate -= handler_; }

void KeyScriptPlayer::Feed() {
  // Taken out before the loop adds new taps, which would otherwise be released in the update that
  // pressed them.
  releasing_.swap(tapReleases_);
  for (Key key : releasing_) Queue(key, false);
  releasing_.clear();
  // Compared in the loop's own precision, so that a step at 0.1 s falls in the frame that reads 0.1 s.
  const float now = Time::unscaledTime();
  for (; next_ < steps_.size() && static_cast<float>(steps_[next_].time) <= now; ++next_) {
    const Step& step = steps_[next_];
    Queue(step.key, step.pressed);
    if (step.releaseNextFrame) tapReleases_.push_back(step.key);
  }
}

void KeyScriptPlayer::Queue(Key key, bool pressed) {
  // An event replaces the whole record, so state_ carries the other held keys along: with left and
  // right down keys is 3, and releasing left queues 2.
  state_.Set(key, pressed);
  input_.QueueStateEvent(&Keyboard::current(), state_);
}

}  // namespace engine
