/*
 * Calls the start-up functions in span order, each within its own Guarded call.
 */
#include "engine/input/RuntimeInitializer.h"

#include "engine/core/Guarded.h"

namespace engine {

void RuntimeInitializer::RunBeforeSceneLoad(std::span<const Initializer> initializers) {
  for (Initializer initializer : initializers) Guarded(initializer);
}

}  // namespace engine
