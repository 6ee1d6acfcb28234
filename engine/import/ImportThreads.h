#pragma once
// The player loop's worker threads for model loads, one a load. The loop joins them when it ends,
// so that no parse outlives the loop its results were meant for.

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

class PlayerLoop;

class ImportThreads {
 public:
  explicit ImportThreads(PlayerLoop&) {}

  // Runs the work on a thread of its own; threads that have finished are joined first.
  void Run(std::function<void()> work);

 private:
  struct Worker {
    std::shared_ptr<std::atomic<bool>> done;
    std::jthread thread;  // declared last: joined before done goes
  };
  std::vector<Worker> workers_;
};

}  // namespace engine
