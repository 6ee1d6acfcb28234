/*
 * Moves and frees local references so that one handle deletes each.
 */
#include "engine/java/JavaLocalObject.h"

namespace engine {

JavaLocalObject& JavaLocalObject::operator=(JavaLocalObject&& other) noexcept {
  if (this != &other) {
    // Without this the old reference would leak.
    Reset();
    JavaReference::operator=(other);
    other.Forget();
  }
  return *this;
}

void JavaLocalObject::Reset() {
  if (ref_) env_->DeleteLocalRef(ref_);
  Forget();
}

}  // namespace engine
