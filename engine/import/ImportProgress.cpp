#include "engine/import/ImportProgress.h"

#include <algorithm>

namespace engine {

void ImportProgress::RaiseWithin(float start, float end, float fraction) {
  const float raised = start + (end - start) * std::clamp(fraction, 0.0f, 1.0f);
  float current = value_.load(std::memory_order_relaxed);
  while (raised > current && !value_.compare_exchange_weak(current, raised, std::memory_order_relaxed)) {
  }
}

}  // namespace engine
