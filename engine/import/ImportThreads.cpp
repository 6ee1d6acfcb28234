/*
 * Starts a worker only when queued work outnumbers the waiting ones; workers share one mutex for
 * queue, idle count and stop flag.
 */
#include "engine/import/ImportThreads.h"

namespace engine {

ImportThreads::~ImportThreads() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& worker : workers_) worker.join();
}

void ImportThreads::Run(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
  // A notified worker counts as idle until it wakes, so with one idle, a second quick Run starts a
  // thread.
  if (queue_.size() > idle_) {
    workers_.emplace_back([this] { Serve(); });
  } else {
    wake_.notify_one();
  }
}

void ImportThreads::Serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_;
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    --idle_;
    if (stopping_) return;
    auto work = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    work();
    lock.lock();
  }
}

}  // namespace engine
