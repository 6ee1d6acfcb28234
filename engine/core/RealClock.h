#pragma once
// A monotonic clock in seconds.

#include <chrono>

#include "engine/core/Clock.h"

namespace engine {

class RealClock final : public Clock {
 public:
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

}  // namespace engine
