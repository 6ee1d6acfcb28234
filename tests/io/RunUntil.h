#pragma once
// Runs frames until a condition holds, for tests whose work finishes on another thread (a file
// write) or behind a socket. Bounded by wall time, so a fault fails the test instead of hanging it.

#include <chrono>
#include <thread>

namespace engine::testing {

template <class Frame, class Condition>
bool RunUntil(Frame runFrame, Condition done, std::chrono::seconds bound = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    runFrame();
    std::this_thread::yield();
  }
  return true;
}

}  // namespace engine::testing
