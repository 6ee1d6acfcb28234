#pragma once
// The main thread's synchronization context: work posted from any thread runs on the main thread,
// one callback at a time in posting order, at the loop's main-thread queue stage. A context keeps
// its queue alive, so posting after the loop is gone is harmless (the work never runs).

#include <functional>
#include <memory>

#include "engine/core/MainThreadQueue.h"

namespace engine {

class SynchronizationContext {
 public:
  explicit SynchronizationContext(std::shared_ptr<MainThreadQueue> queue);

  // The context of the current player loop on its main thread; nullptr on any other thread.
  static std::shared_ptr<SynchronizationContext> Current();

  // Runs the callback on the main thread, guarded: an exception is logged and the frame goes on.
  void Post(std::function<void()> callback) const;

 private:
  std::shared_ptr<MainThreadQueue> queue_;
};

}  // namespace engine
