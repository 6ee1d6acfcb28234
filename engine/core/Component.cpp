/*
 * Reaches the Transform through the owner and takes a component down in a fixed order: hooks, end
 * of life, release of memory.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::DestroyNow() {
  if (this == &gameObject_->transform()) {
    Debug::LogError("A Transform cannot be destroyed; destroy its GameObject instead");
    return;
  }
  destroying_ = true;
  // TearDown comes before EndLife so that a Ref to the component still resolves inside OnDisable
  // and OnDestroy.
  if (auto* behaviour = dynamic_cast<Behaviour*>(this)) Lifecycle::TearDown(*behaviour);
  EndLife();
  auto detached = gameObject_->Detach(*this);  // frees this component on leaving the scope
}

}  // namespace engine
