/*
 * Tracks the runtime's state in one flag; both calls report success.
 */
#include "engine/xr/XRLoader.h"

namespace engine {

bool XRLoader::Initialize() {
  initialized_ = true;
  return true;
}

bool XRLoader::Deinitialize() {
  initialized_ = false;
  return true;
}

}  // namespace engine
