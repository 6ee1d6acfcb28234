#pragma once
// Every call into application code goes through Guarded: an exception becomes one logged
// unhandled-error line and the caller goes on.

#include <exception>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

template <class F>
void Guarded(F&& call) noexcept {
  try {
    std::forward<F>(call)();
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

}  // namespace engine
