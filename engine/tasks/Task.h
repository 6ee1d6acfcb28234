#pragma once
// An eager coroutine task: calling the coroutine runs it at once up to its first real suspension,
// and `co_await` on another task resumes it on the thread that completes that task. The outcome
// lives in a shared TaskState, so a Task is a cheap copyable handle: dropping one cancels nothing,
// and the coroutine frame frees itself when the body ends.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/TaskState.h"

namespace engine {

template <class T>
class Task;

namespace detail {

// Everything of a task's promise except the return statement, which differs for void.
template <class T>
class TaskPromiseBase {
 public:
  using State = TaskState<T>;

  Task<T> get_return_object() { return Task<T>(state_); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  // The frame is destroyed with its state still here only when what it awaited was abandoned:
  // this task will never complete either, and its own awaiters go the same way.
  ~TaskPromiseBase() {
    if (state_) state_->Abandon();
  }

  // Publishes the outcome only after the body's locals are gone and the frame is freed, so a
  // resumed awaiter never runs beside the finished frame; then transfers to the awaiting
  // coroutine, so that completing a long chain of awaits never grows the stack.
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
      TaskPromiseBase& promise = handle.promise();
      std::shared_ptr<State> state = std::move(promise.state_);
      std::optional<typename State::Value> value = std::move(promise.value_);
      std::exception_ptr exception = std::move(promise.exception_);
      const TaskStatus status = !exception ? TaskStatus::Succeeded
                                : promise.canceled_ ? TaskStatus::Canceled
                                                    : TaskStatus::Faulted;
      handle.destroy();
      const std::coroutine_handle<> next = state->Complete(status, std::move(value), std::move(exception));
      return next ? next : std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }

  void unhandled_exception() noexcept {
    exception_ = std::current_exception();
    try {
      throw;
    } catch (const OperationCanceledException&) {
      canceled_ = true;
    } catch (...) {
    }
  }

 protected:
  std::optional<typename State::Value> value_;

 private:
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::exception_ptr exception_;
  bool canceled_ = false;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
 public:
  void return_value(T value) { this->value_.emplace(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
 public:
  void return_void() { value_.emplace(); }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
 public:
  using State = TaskState<T>;
  using Value = typename State::Value;
  using promise_type = detail::TaskPromise<T>;

  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  static Task FromResult(Value value)
    requires(!std::is_void_v<T>)
  {
    auto state = std::make_shared<State>();
    state->TrySetResult(std::move(value));
    return Task(std::move(state));
  }
  static Task CompletedTask()
    requires std::is_void_v<T>
  {
    auto state = std::make_shared<State>();
    state->TrySetResult({});
    return Task(std::move(state));
  }

  TaskStatus Status() const { return state_->Status(); }
  bool IsCompleted() const { return state_->IsCompleted(); }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  // The value or the stored failure rethrown; only for a completed task.
  T Result() const { return state_->Result(); }
  std::exception_ptr Exception() const { return state_->Exception(); }
  const std::shared_ptr<State>& state() const { return state_; }

  // Lets the task run on without an owner; a failure, cancellation included, is logged once.
  void Forget() const {
    std::weak_ptr<State> weak = state_;
    state_->OnCompleted([weak] {
      if (auto state = weak.lock(); state && state->Exception()) Debug::LogException(state->Exception());
    });
  }

  // Resumes the awaiting coroutine where the task completes, or at once when it has.
  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> awaiting) { return state->AddContinuation(awaiting); }
    T await_resume() const { return state->Result(); }
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
