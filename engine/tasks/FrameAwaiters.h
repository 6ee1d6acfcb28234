#pragma once
// Waits measured in frames of the current player loop, resumed by the loop at their stage. Call
// them on the main thread.

#include "engine/tasks/Task.h"

namespace engine {

// Resumes at the update-wait stage of the first later frame whose scaled game time is at least
// seconds past the time of the call; a delay of 0 still waits one frame.
Task<void> Delay(float seconds);
// Resumes at the update-wait stage of the next frame.
Task<void> NextFrame();
// Resumes at the end-of-frame stage: of this frame when called before that stage, else of the next.
Task<void> EndOfFrame();

}  // namespace engine
