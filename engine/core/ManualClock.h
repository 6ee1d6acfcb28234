#pragma once
// A clock that moves only when told to, so that tests drive time exactly and never sleep.

#include "engine/core/Clock.h"

namespace engine {

class ManualClock final : public Clock {
 public:
  double Now() const override { return now_; }
  void AdvanceTime(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

}  // namespace engine
