/*
 * Maps a fraction onto a stage's range: 0.5 between 0.5 and 0.7 gives 0.6.
 */
#include "engine/import/ImportProgress.h"

#include <algorithm>

namespace engine {

void ImportProgress::RaiseWithin(float start, float end, float fraction) {
  const float raised = start + (end - start) * std::clamp(fraction, 0.0f, 1.0f);
  if (raised <= value_) return;
  value_ = raised;
  // Smaller rises add up until they reach a step.
  if (listener_ && value_ >= reported_ + step) {
    reported_ = value_;
    listener_(value_);
  }
}

}  // namespace engine
