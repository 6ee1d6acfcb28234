#pragma once
// The source of time for the player loop: real on the host, manual in tests.

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since an arbitrary, fixed origin.
  virtual double Now() const = 0;
};

}  // namespace engine
