#pragma once
// Frame time of the current player loop, read on the main thread.

namespace engine {

class Time {
 public:
  // Seconds of the last frame, scaled by timeScale.
  static float deltaTime();
  static float unscaledDeltaTime();
  // Seconds since the loop started, scaled and unscaled by timeScale.
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  // Frames begun since the loop started: 1 during the first frame.
  static int frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);
};

}  // namespace engine
