#pragma once
// The outcome of one task, shared by the task handles, its coroutine or completion source and its
// awaiters. It lives apart from the coroutine frame, so a task can be awaited after its frame is
// gone. Completion may come from any thread; continuations run on the completing thread.

#include <atomic>
#include <coroutine>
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
#include "engine/tasks/AbandonedCoroutines.h"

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
  bool TrySetResult(Value value) { return Resume(Complete(TaskStatus::Succeeded, std::move(value), nullptr)); }
  bool TrySetException(std::exception_ptr exception) {
    return Resume(Complete(TaskStatus::Faulted, std::nullopt, std::move(exception)));
  }
  bool TrySetCanceled(std::exception_ptr exception) {
    return Resume(Complete(TaskStatus::Canceled, std::nullopt, std::move(exception)));
  }

  // Completes the state and runs its continuations, all but an awaiting coroutine that comes
  // last: that one is returned instead of resumed (std::noop_coroutine() when there is none), so
  // that a task's own coroutine can transfer to it and a chain of awaits never nests. Returns a
  // null handle, running nothing, when the state was completed before.
  std::coroutine_handle<> Complete(TaskStatus status, std::optional<Value> value, std::exception_ptr exception) {
    if (status != TaskStatus::Succeeded && !exception) throw std::invalid_argument("A failed task needs its exception");
    std::vector<Continuation> continuations;
    {
      std::lock_guard lock(mutex_);
      if (IsCompleted()) return nullptr;
      value_ = std::move(value);
      exception_ = std::move(exception);
      status_.store(status, std::memory_order_release);
      continuations.swap(continuations_);
    }
    // Outside the lock: a resumed awaiter may complete or await other tasks.
    std::coroutine_handle<> last = std::noop_coroutine();
    if (!continuations.empty()) {
      if (const auto* awaiting = std::get_if<std::coroutine_handle<>>(&continuations.back())) {
        last = *awaiting;
        continuations.pop_back();
      }
    }
    for (auto& continuation : continuations) Run(continuation);
    return last;
  }

  // Keeps an awaiting coroutine, or a callback, for the completion; returns false, keeping
  // nothing, when already completed.
  bool AddContinuation(std::coroutine_handle<> awaiting) { return Add(awaiting); }
  bool AddContinuation(std::function<void()> continuation) { return Add(std::move(continuation)); }

  // Runs the continuation at completion, or at once when already completed.
  void OnCompleted(std::function<void()> continuation) {
    if (!AddContinuation(continuation)) Guarded(continuation);
  }

  // Gives up a pending state that nothing will complete any more: the coroutines awaiting it are
  // destroyed without resuming, and the callbacks dropped without running. The state stays
  // pending. The caller keeps the state alive for the call: a destroyed awaiter lets go of it.
  void Abandon() {
    std::vector<Continuation> continuations;
    {
      std::lock_guard lock(mutex_);
      if (IsCompleted()) return;
      continuations.swap(continuations_);
    }
    for (auto& continuation : continuations) {
      if (const auto* awaiting = std::get_if<std::coroutine_handle<>>(&continuation)) {
        AbandonedCoroutines::Destroy(*awaiting);
      }
    }
  }

 private:
  // A coroutine needs no callback around it: one that throws stores the failure in its own task.
  using Continuation = std::variant<std::coroutine_handle<>, std::function<void()>>;

  bool Add(Continuation continuation) {
    std::lock_guard lock(mutex_);
    if (IsCompleted()) return false;
    continuations_.push_back(std::move(continuation));
    return true;
  }

  static void Run(Continuation& continuation) {
    if (auto* awaiting = std::get_if<std::coroutine_handle<>>(&continuation)) {
      awaiting->resume();
    } else {
      Guarded(std::get<std::function<void()>>(continuation));
    }
  }

  static bool Resume(std::coroutine_handle<> next) {
    if (!next) return false;
    next.resume();
    return true;
  }

  std::mutex mutex_;
  std::atomic<TaskStatus> status_{TaskStatus::Pending};
  // Written once before the status is published, read only after it.
  std::optional<Value> value_;
  std::exception_ptr exception_;
  std::vector<Continuation> continuations_;
};

}  // namespace engine
