/*
 * Reads the clock values the current player loop keeps; only SetTimeScale writes one.
 */
#include "engine/core/Time.h"

#include "engine/core/PlayerLoop.h"

namespace engine {

float Time::deltaTime() { return PlayerLoop::Current().deltaTime_; }
float Time::unscaledDeltaTime() { return PlayerLoop::Current().unscaledDeltaTime_; }
// Narrowed from the loop's double: near 100000 seconds a float moves in steps of about 0.008, so
// timeAsDouble suits long runs.
float Time::time() { return static_cast<float>(PlayerLoop::Current().time_); }
double Time::timeAsDouble() { return PlayerLoop::Current().time_; }
float Time::unscaledTime() { return static_cast<float>(PlayerLoop::Current().unscaledTime_); }
int Time::frameCount() { return PlayerLoop::Current().frameCount_; }
float Time::timeScale() { return PlayerLoop::Current().timeScale_; }
void Time::SetTimeScale(float scale) { PlayerLoop::Current().timeScale_ = scale; }

}  // namespace engine
