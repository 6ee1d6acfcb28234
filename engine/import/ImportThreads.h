#pragma once
// The player loop's worker threads for model loads. A load takes an idle worker or, when every
// worker is busy, a new one, so that loads never wait for each other (a cancelled parse runs on to
// its end). Workers stay for later loads: a thread that has parsed a model before has its memory
// at hand, where a fresh thread's first parse pays for every page again. The loop ends them when
// it ends, waiting for the parses in progress, so that none outlives the loop its results were for.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class PlayerLoop;

class ImportThreads {
 public:
  explicit ImportThreads(PlayerLoop&) {}
  // Work not yet started is dropped.
  ~ImportThreads();
  ImportThreads(const ImportThreads&) = delete;
  ImportThreads& operator=(const ImportThreads&) = delete;

  void Run(std::function<void()> work);

 private:
  void Serve();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine
