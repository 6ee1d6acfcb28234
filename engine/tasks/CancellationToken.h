#pragma once
// A view on a cancellation source that a waiting operation watches. The default token is None:
// it is never cancelled. Safe from any thread.

#include <functional>
#include <memory>

#include "engine/tasks/CancellationState.h"
#include "engine/tasks/CancellationTokenRegistration.h"

namespace engine {

class CancellationToken {
 public:
  static const CancellationToken None;

  CancellationToken() = default;
  explicit CancellationToken(std::shared_ptr<CancellationState> state);

  bool IsCancellationRequested() const;
  // False for None, which nothing can cancel.
  bool CanBeCanceled() const { return state_ != nullptr; }
  // Throws OperationCanceledException when cancellation was requested.
  void ThrowIfCancellationRequested() const;

  // Runs the callback once at cancellation, on the cancelling thread; at once when cancelled
  // already. The callback stays registered while the returned registration lives.
  [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

 private:
  std::shared_ptr<CancellationState> state_;
};

inline const CancellationToken CancellationToken::None{};

}  // namespace engine
