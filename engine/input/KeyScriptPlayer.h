#pragma once
// Plays a key script into the keyboard of an input system: at the start of each input update it
// queues the presses and releases that have come due by the loop's unscaled time, one state event
// each, so that a press and a release due in the same frame are both seen.

#include <cstddef>
#include <vector>

#include "engine/events/Delegate.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyScript.h"
#include "engine/input/KeyboardState.h"

namespace engine {

class KeyScriptPlayer {
 public:
  KeyScriptPlayer(InputSystem& input, const KeyScript& script);
  ~KeyScriptPlayer();
  KeyScriptPlayer(const KeyScriptPlayer&) = delete;
  KeyScriptPlayer& operator=(const KeyScriptPlayer&) = delete;

  // Every press and release of the script has been queued.
  bool finished() const { return next_ == steps_.size() && tapReleases_.empty(); }

 private:
  struct Step {
    double time;
    Key key;
    bool pressed;
    bool releaseNextFrame;
  };

  void Feed();
  void Queue(Key key, bool pressed);

  InputSystem& input_;
  Delegate<void()>::Handler handler_;
  std::vector<Step> steps_;  // in time order
  std::size_t next_ = 0;
  std::vector<Key> tapReleases_;  // keys pressed last update that go up in this one
  std::vector<Key> releasing_;
  KeyboardState state_;
};

}  // namespace engine
