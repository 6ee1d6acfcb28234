#pragma once
// The progress of one load, raised on its worker and read on the main thread. It only rises:
// parsing fills the range up to parseEnd, Assimp's post-processing up to postProcessEnd, the
// conversion of meshes, textures and clips up to conversionEnd; the end of the load is 1.

#include <atomic>

namespace engine {

class ImportProgress {
 public:
  static constexpr float parseEnd = 0.5f;
  static constexpr float postProcessEnd = 0.7f;
  static constexpr float conversionEnd = 0.95f;

  // Raises the value to start + fraction of the way to end, unless it is higher already.
  void RaiseWithin(float start, float end, float fraction);
  float value() const { return value_.load(std::memory_order_relaxed); }

 private:
  std::atomic<float> value_{0};
};

}  // namespace engine
