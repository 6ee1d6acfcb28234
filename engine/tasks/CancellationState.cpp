#include "engine/tasks/CancellationState.h"

#include <algorithm>

#include "engine/core/Guarded.h"

namespace engine {

void CancellationState::Cancel() {
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
  {
    std::lock_guard lock(mutex_);
    if (disposed_ || IsCancellationRequested()) return;
    canceled_.store(true, std::memory_order_release);
    callbacks.swap(callbacks_);
  }
  // Outside the lock: a callback may register, unregister or cancel again.
  for (auto& [id, callback] : callbacks) Guarded(callback);
}

// The dropped callbacks are declared before the lock, so that they are destroyed after it is released:
// what they hold may run code of its own when it goes.
void CancellationState::Dispose() {
  std::vector<std::pair<std::uint64_t, std::function<void()>>> dropped;
  std::lock_guard lock(mutex_);
  disposed_ = true;
  dropped.swap(callbacks_);
}

std::uint64_t CancellationState::Register(std::function<void()> callback) {
  {
    std::lock_guard lock(mutex_);
    if (!IsCancellationRequested()) {
      if (disposed_) return 0;
      callbacks_.emplace_back(nextId_, std::move(callback));
      return nextId_++;
    }
  }
  Guarded(callback);
  return 0;
}

void CancellationState::Unregister(std::uint64_t id) {
  std::function<void()> dropped;
  std::lock_guard lock(mutex_);
  auto found = std::find_if(callbacks_.begin(), callbacks_.end(), [id](const auto& entry) { return entry.first == id; });
  if (found == callbacks_.end()) return;
  dropped = std::move(found->second);
  callbacks_.erase(found);
}

}  // namespace engine
