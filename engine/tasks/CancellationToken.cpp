/*
 * Forwards queries and registrations to the shared cancellation state; a token without a state
 * counts as never cancelled.
 */
#include "engine/tasks/CancellationToken.h"

#include <utility>

#include "engine/tasks/OperationCanceledException.h"

namespace engine {

CancellationToken::CancellationToken(std::shared_ptr<CancellationState> state) : state_(std::move(state)) {}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->IsCancellationRequested(); }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_) return {};
  // If the state is cancelled already, the callback has run before this returns and the id is 0,
  // leaving nothing to unregister.
  return CancellationTokenRegistration(state_, state_->Register(std::move(callback)));
}

}  // namespace engine
