#pragma once
// The owner of a cancellation: hands out tokens and cancels them all at once. Destroying a source
// disposes it. Safe from any thread.

#include <memory>

#include "engine/tasks/CancellationState.h"
#include "engine/tasks/CancellationToken.h"

namespace engine {

class CancellationTokenSource {
 public:
  CancellationTokenSource() = default;
  ~CancellationTokenSource();
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

  // Marks the tokens cancelled and runs their callbacks synchronously, once. Does nothing after Dispose.
  void Cancel();
  // Drops the registered callbacks; the tokens keep their state but are never cancelled from now on.
  void Dispose();

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const { return state_->IsCancellationRequested(); }

 private:
  std::shared_ptr<CancellationState> state_ = std::make_shared<CancellationState>();
};

}  // namespace engine
