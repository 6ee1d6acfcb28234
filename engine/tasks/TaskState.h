#pragma once
// The outcome of one task, shared by the task handles, its coroutine or completion source and its
// awaiters. It lives apart from the coroutine frame, so a task can be awaited after its frame is
// gone. Completion may come from any thread; continuations run on the completing thread.

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Guarded.h"

namespace engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <class T>
class TaskState {
 public:
  // What a successful task holds; a void task holds an empty marker.
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  TaskStatus Status() const { return status_.load(std::memory_order_acquire); }
  bool IsCompleted() const { return Status() != TaskStatus::Pending; }
  // The failure of a faulted or canceled task, otherwise null.
  std::exception_ptr Exception() const { return IsCompleted() ? exception_ : nullptr; }

  // The value, or the stored failure rethrown. Blocking would freeze the main thread, so asking a
  // pending task is an error.
  T Result() const {
    if (!IsCompleted()) throw std::logic_error("The task has not completed yet");
    if (exception_) std::rethrow_exception(exception_);
    if constexpr (!std::is_void_v<T>) return *value_;
  }

  // Only the first completion counts; the later ones return false and change nothing.
  bool TrySetResult(Value value) { return Complete(TaskStatus::Succeeded, std::move(value), nullptr); }
  bool TrySetException(std::exception_ptr exception) {
    return Complete(TaskStatus::Faulted, std::nullopt, std::move(exception));
  }
  bool TrySetCanceled(std::exception_ptr exception) {
    return Complete(TaskStatus::Canceled, std::nullopt, std::move(exception));
  }

  // Keeps a continuation for the completion; returns false, keeping nothing, when already completed.
  bool AddContinuation(std::function<void()> continuation) {
    std::lock_guard lock(mutex_);
    if (IsCompleted()) return false;
    continuations_.push_back(std::move(continuation));
    return true;
  }

  // Runs the continuation at completion, or at once when already completed.
  void OnCompleted(std::function<void()> continuation) {
    if (!AddContinuation(continuation)) Guarded(continuation);
  }

 private:
  bool Complete(TaskStatus status, std::optional<Value> value, std::exception_ptr exception) {
    if (status != TaskStatus::Succeeded && !exception) throw std::invalid_argument("A failed task needs its exception");
    std::vector<std::function<void()>> continuations;
    {
      std::lock_guard lock(mutex_);
      if (IsCompleted()) return false;
      value_ = std::move(value);
      exception_ = std::move(exception);
      status_.store(status, std::memory_order_release);
      continuations.swap(continuations_);
    }
    // Outside the lock: a resumed awaiter may complete or await other tasks.
    for (auto& continuation : continuations) Guarded(continuation);
    return true;
  }

  std::mutex mutex_;
  std::atomic<TaskStatus> status_{TaskStatus::Pending};
  // Written once before the status is published, read only after it.
  std::optional<Value> value_;
  std::exception_ptr exception_;
  std::vector<std::function<void()>> continuations_;
};

}  // namespace engine
