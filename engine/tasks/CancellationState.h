#pragma once
// What a cancellation source and its tokens share: the cancelled flag and the registered
// callbacks. Safe from any thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

class CancellationState {
 public:
  bool IsCancellationRequested() const { return canceled_.load(std::memory_order_acquire); }

  // Runs the callbacks once, on the calling thread, each guarded. Nothing happens after Dispose.
  void Cancel();
  // Drops the callbacks; a later Cancel does nothing.
  void Dispose();

  // Keeps the callback and returns its id; when cancelled already, runs it at once and returns 0.
  // After Dispose the callback is dropped and 0 is returned.
  std::uint64_t Register(std::function<void()> callback);
  void Unregister(std::uint64_t id);

 private:
  std::mutex mutex_;
  std::atomic<bool> canceled_{false};
  bool disposed_ = false;
  std::uint64_t nextId_ = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks_;
};

}  // namespace engine
