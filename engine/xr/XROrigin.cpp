/*
 * Searches the loaded scenes on every call, so no camera reference is cached here.
 */
#include "engine/xr/XROrigin.h"

#include "engine/core/Find.h"

namespace engine {

Ref<Camera> XROrigin::FindCamera(bool includeInactive) {
  const XROrigin* origin = FindObjectOfType<XROrigin>(includeInactive);
  return origin != nullptr ? origin->camera : Ref<Camera>();
}

}  // namespace engine
