#pragma once
// A callback registered on a cancellation token; unregisters it when disposed or destroyed.

#include <cstdint>
#include <memory>

#include "engine/tasks/CancellationState.h"

namespace engine {

class CancellationTokenRegistration {
 public:
  CancellationTokenRegistration() = default;
  CancellationTokenRegistration(std::weak_ptr<CancellationState> state, std::uint64_t id);
  ~CancellationTokenRegistration();
  CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
  CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
  CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
  CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;

  // Unregisters the callback unless it has run already; a callback running on another thread may
  // still be running when this returns.
  void Dispose();

 private:
  std::weak_ptr<CancellationState> state_;
  std::uint64_t id_ = 0;
};

}  // namespace engine
