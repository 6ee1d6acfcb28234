/*
 * Ties a callback's stay in the cancellation state to a move-only handle, in which id 0 means
 * there is nothing to unregister.
 */
#include "engine/tasks/CancellationTokenRegistration.h"

#include <utility>

namespace engine {

CancellationTokenRegistration::CancellationTokenRegistration(std::weak_ptr<CancellationState> state, std::uint64_t id)
    : state_(std::move(state)), id_(id) {}

CancellationTokenRegistration::~CancellationTokenRegistration() { Dispose(); }

// Zeroing the other id keeps its destructor from unregistering the callback this object now holds.
CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept {
  if (this != &other) {
    // Without this the callback held so far would stay registered with no handle left to remove
    // it.
    Dispose();
    state_ = std::move(other.state_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void CancellationTokenRegistration::Dispose() {
  if (id_ == 0) return;
  // The weak pointer does not keep the state alive; once that is gone, so are its callbacks.
  if (auto state = state_.lock()) state->Unregister(id_);
  state_.reset();
  id_ = 0;
}

}  // namespace engine
