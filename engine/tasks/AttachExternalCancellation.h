#pragma once
// Awaiting a task with an outside cancellation token attached. The returned task follows the
// source task, but cancelling the token ends it at once with OperationCanceledException while the
// source runs on untouched. A token cancelled already ends it before anything is awaited; a token
// that can never be cancelled leaves the source task itself. The registration on the token is
// released as soon as the returned task ends.

#include <exception>
#include <memory>
#include <type_traits>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenRegistration.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskState.h"

namespace engine {

template <class T>
Task<T> AttachExternalCancellation(Task<T> task, const CancellationToken& token) {
  using State = TaskState<T>;
  auto attached = std::make_shared<State>();
  if (token.IsCancellationRequested()) {
    attached->TrySetCanceled(std::make_exception_ptr(OperationCanceledException()));
    return Task<T>(attached);
  }
  if (!token.CanBeCanceled()) return task;

  auto registration = std::make_shared<CancellationTokenRegistration>(token.Register([attached] {
    attached->TrySetCanceled(std::make_exception_ptr(OperationCanceledException()));
  }));
  attached->OnCompleted([registration] { registration->Dispose(); });

  // Weak, so that a source that never completes does not keep itself alive through this continuation.
  std::weak_ptr<State> source = task.state();
  task.state()->OnCompleted([source, attached] {
    const auto finished = source.lock();
    if (!finished) return;
    switch (finished->Status()) {
      case TaskStatus::Succeeded:
        if constexpr (std::is_void_v<T>) {
          attached->TrySetResult({});
        } else {
          attached->TrySetResult(finished->Result());
        }
        break;
      case TaskStatus::Faulted: attached->TrySetException(finished->Exception()); break;
      case TaskStatus::Canceled: attached->TrySetCanceled(finished->Exception()); break;
      case TaskStatus::Pending: break;
    }
  });
  return Task<T>(attached);
}

}  // namespace engine
