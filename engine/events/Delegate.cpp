/*
 * Hands out counter-based handler keys; their null method keeps them apart from bound ones.
 */
#include "engine/events/Delegate.h"

namespace engine::detail {

HandlerKey NextHandlerKey() {
  static std::atomic<std::uintptr_t> next{1};
  return HandlerKey{reinterpret_cast<const void*>(next.fetch_add(1, std::memory_order_relaxed)), nullptr};
}

}  // namespace engine::detail
