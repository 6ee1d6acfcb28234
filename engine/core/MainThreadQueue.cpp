/*
 * Holds the lock only for the push and the swap, so a running callback can post again without
 * deadlock.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Guarded.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> callback) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(callback));
}

void MainThreadQueue::RunPending() {
  {
    std::lock_guard lock(mutex_);
    running_.swap(pending_);
  }
  for (auto& callback : running_) Guarded(callback);
  running_.clear();
}

}  // namespace engine
