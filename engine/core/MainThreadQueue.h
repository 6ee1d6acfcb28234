#pragma once
// Callbacks posted from any thread, run on the main thread once per frame in posting order.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  void Post(std::function<void()> callback);
  // Runs the callbacks posted so far, each guarded; callbacks they post wait for the next run.
  void RunPending();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  std::vector<std::function<void()>> running_;
};

}  // namespace engine
