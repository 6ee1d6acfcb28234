/*
 * Hands work to the player loop's main-thread queue through a context that shares ownership of
 * that queue.
 */
#include "engine/tasks/SynchronizationContext.h"

#include <utility>

#include "engine/core/PlayerLoop.h"

namespace engine {

SynchronizationContext::SynchronizationContext(std::shared_ptr<MainThreadQueue> queue) : queue_(std::move(queue)) {}

std::shared_ptr<SynchronizationContext> SynchronizationContext::Current() {
  if (!PlayerLoop::HasCurrent()) return nullptr;
  const PlayerLoop& loop = PlayerLoop::Current();
  if (!loop.IsMainThread()) return nullptr;
  // Makes a new context on each call, so comparing pointers does not tell whether two contexts
  // share a queue.
  return std::make_shared<SynchronizationContext>(loop.mainThreadQueue());
}

void SynchronizationContext::Post(std::function<void()> callback) const { queue_->Post(std::move(callback)); }

}  // namespace engine
