#include "engine/tasks/AbandonedCoroutines.h"

#include <vector>

namespace engine {

void AbandonedCoroutines::Destroy(std::coroutine_handle<> coroutine) {
  // The coroutines still to destroy while this thread is destroying one; null when it is not.
  thread_local std::vector<std::coroutine_handle<>>* pending = nullptr;
  if (pending) {
    pending->push_back(coroutine);
    return;
  }
  std::vector<std::coroutine_handle<>> queue{coroutine};
  pending = &queue;
  while (!queue.empty()) {
    const std::coroutine_handle<> next = queue.back();
    queue.pop_back();
    next.destroy();
  }
  pending = nullptr;
}

}  // namespace engine
