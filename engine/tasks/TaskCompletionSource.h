#pragma once
// A task completed by hand, from any thread: the bridge from callbacks to awaiting code. A cheap
// copyable handle; only the first completion counts.

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskState.h"

namespace engine {

template <class T>
class TaskCompletionSource {
 public:
  using Value = typename TaskState<T>::Value;

  bool TrySetResult(Value value) const
    requires(!std::is_void_v<T>)
  {
    return state_->TrySetResult(std::move(value));
  }
  bool TrySetResult() const
    requires std::is_void_v<T>
  {
    return state_->TrySetResult({});
  }
  // Ends the task as canceled: awaiting it throws OperationCanceledException.
  bool TrySetCanceled() const { return state_->TrySetCanceled(std::make_exception_ptr(OperationCanceledException())); }
  // Ends the task as faulted; throws std::invalid_argument for a null exception.
  bool TrySetException(std::exception_ptr exception) const { return state_->TrySetException(std::move(exception)); }

  // For what drives the completion and ends without it (a player loop at its end): the coroutines
  // awaiting the task are destroyed without resuming, and the task stays pending.
  void Abandon() const { state_->Abandon(); }

  ::engine::Task<T> Task() const { return ::engine::Task<T>(state_); }

 private:
  std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

}  // namespace engine
