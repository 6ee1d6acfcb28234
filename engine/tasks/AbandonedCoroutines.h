#pragma once
// Destroys suspended coroutines whose awaited task nothing will complete any more. Destroying one
// gives up its own task, which destroys the coroutines awaiting that one in turn; those wait their
// turn here instead of nesting, so that a long chain of awaits is torn down without growing the
// stack.

#include <coroutine>

namespace engine {

class AbandonedCoroutines {
 public:
  static void Destroy(std::coroutine_handle<> coroutine);
};

}  // namespace engine
